/*
 * Defines the backend's logging category; debug messages are off by default.
 */
#include "lexornaspell_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_ASPELL_LOG, "tavik.lexorn.aspell", QtInfoMsg)
