/*
 * Defines the log category that, by default, drops the widgets' debug messages.
 */
#include "lexornui_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_UI_LOG, "tavik.lexorn.ui", QtInfoMsg)
