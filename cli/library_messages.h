#pragma once

// The commands speak to the user through their own lines only: the libraries' notes on how
// they start ("QStandardPaths: XDG_RUNTIME_DIR not set…") would read as a failure to a script
// that watches standard error. Keeps the program's own logging categories ("casing_check.*")
// and the libraries' critical and fatal messages; drops the rest.
void drop_library_notes();
