#pragma once

// The names the desktop knows the program by: the application name that names the user's
// data folder, the desktop entry that the window belongs to, and the icon of every window.
void set_application_identity();
