# After each link: writes the service worker with the list of the page's files and a version made of
# their hash, so a new build's files replace the old ones whole. Run as `cmake -DOUT=dir -DIN=sw.js.in -P`.
set(files index.html dreadhouse.html dreadhouse.js dreadhouse.wasm dreadhouse.data dreadhouse.worker.js
          manifest.webmanifest icon-192.png icon-512.png)
set(hashes "")
set(listed "'./'")
foreach(f IN LISTS files)
  if(EXISTS "${OUT}/${f}")
    file(SHA256 "${OUT}/${f}" h)
    string(APPEND hashes "${h}")
    string(APPEND listed ", '${f}'")
  endif()
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
set(FILES "${listed}")
configure_file("${IN}" "${OUT}/sw.js" @ONLY)
