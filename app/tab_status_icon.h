#pragma once

#include "checks/tab_status.h"

#include <QIcon>

// The mark a result tab's caption carries after a run: a green tick, a red cross, or an
// amber exclamation mark in a triangle. Drawn here, so every desktop theme shows the same.
QIcon tab_status_icon(checks::tab_state state);
