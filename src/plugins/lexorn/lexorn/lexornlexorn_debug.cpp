/*
 * Defines the plugin's logging category, with debug messages off by default.
 */
#include "lexornlexorn_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_LEXORN_LOG, "tavik.lexorn.lexorn", QtInfoMsg)
