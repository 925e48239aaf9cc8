#pragma once
// What the browser tests read of the running game, as JSON text: the page's script calls these through
// Module.dreadhouse (set up only when the page's address asks for it with ?inspect).
#include <string>

namespace dh::web {
class WebGame;

// {"loaded", "frames", "timeScale", "player": [x, y, z], "view": [x, y, z] (the main camera's
//  forward), "canvas": [w, h], "scene": [w, h] (the 3-D view's own pixels), "workMs", "intervalMs"
//  (medians of the last frames), "longestMs" (the longest gap between frames once the game shows)}
std::string inspectState(WebGame& game);
// {"found", "active" (shown in the hierarchy), "centre": [x, y] in the page's CSS pixels from the
//  canvas's top-left corner (null outside the UI), "text" (null without a label), "stick": [horizontal,
//  vertical] (a joystick only)}
std::string inspectObject(WebGame& game, const std::string& path);
// The first object with `tag` in the house: {"found", "active", "position": [x, y, z], "distance" from
//  the main camera, "screen": [x, y] where it shows, in the page's CSS pixels from the canvas's top-left
//  corner (null behind the camera)}
std::string inspectThing(WebGame& game, const std::string& tag);

}  // namespace dh::web
