# Writes the C++ table of the label texts from scenes/texts/labels.json at configure time. A missing
# or malformed file, a label without one of the six languages or with an empty text stops the
# configuration with a message naming the label: the texts are authored data, checked before a build.
set(DH_LABEL_LANGUAGES ENG TR DE ES FR PO)

function(dh_label_table labels_file out_file)
  if(NOT EXISTS "${labels_file}")
    message(FATAL_ERROR "${labels_file}: the label texts are missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${labels_file}")
  file(READ "${labels_file}" json)
  string(JSON count ERROR_VARIABLE err LENGTH "${json}")
  if(err)
    message(FATAL_ERROR "${labels_file}: not a list of labels: ${err}")
  elseif(count EQUAL 0)
    message(FATAL_ERROR "${labels_file}: holds no labels")
  endif()
  set(rows "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON id ERROR_VARIABLE err GET "${json}" ${i} id)
    if(err)
      message(FATAL_ERROR "${labels_file}: label ${i} has no id")
    endif()
    set(texts "")
    foreach(lang IN LISTS DH_LABEL_LANGUAGES)
      string(JSON text ERROR_VARIABLE err GET "${json}" ${i} ${lang})
      if(err OR text STREQUAL "")
        message(FATAL_ERROR "${labels_file}: label ${i} '${id}' has no ${lang} text")
      endif()
      if(text MATCHES "\\)label\"")
        message(FATAL_ERROR "${labels_file}: label '${id}' (${lang}) holds the table's quote mark )label\"")
      endif()
      string(APPEND texts "R\"label(${text})label\", ")
    endforeach()
    string(APPEND rows "    {\"${id}\", {${texts}}},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${out_file}" CONTENT [=[
// Generated from @labels_file@ by game/Texts/LabelTable.cmake; edit the texts there.
#include "game/Texts/LabelTexts.h"

namespace dh {

std::span<const LabelText> labelTexts() {
  static const LabelText table[] = {
@rows@  };
  return table;
}

}  // namespace dh
]=] @ONLY)
endfunction()
