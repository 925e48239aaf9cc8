#pragma once
// The scripts and their fields, from the wiring table of the plan. A field's value is written as it
// goes into the scene, or as one of these, resolved against what the generator built:
//   {"named": KEY}                 the object built under that name
//   {"group": NAME}                the group's objects in entry order; {"group": NAME, "entry": I} one of them
//   {"spot": KEY}                  the world position of a named object (chasers' home spots)
//   {"sound": NAME}                the source of that name in the sounds table
//   {"soundOn": KEY}               the source on a named object ("self": the script's own)
//   {"fill": VALUE, "count": N}    a list of N equal values
//   {"self": true}                 the object the script is on; {"child": NAME} a child of it
// A script goes "on" a named object, or on every object of a group ("onEach"). The UI's widgets add
// scripts of their own and name the fields that refer to them (Build::scriptOn, Build::wire).
#include "Build.h"

namespace dh::housegen {

void buildWiring(Build& build);

}  // namespace dh::housegen
