#pragma once

// Where a compositor may keep the keyboard in a child window after its parent was clicked
// (Weston does; KWin, Sway and Mir give it to the parent) and the program cannot activate a
// window itself (Wayland), keys that reach a child window of the window the user clicked last
// go to that window instead: a click in the document after the find window came up types in
// the document. Elsewhere nothing is done. Call once, with the application made.
void KeyboardFollowsClicks();
