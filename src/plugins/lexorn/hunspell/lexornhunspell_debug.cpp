/*
 * Defines the backend's logging category; debug messages are off by default.
 */
#include "lexornhunspell_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_HUNSPELL_LOG, "tavik.lexorn.hunspell", QtInfoMsg)
