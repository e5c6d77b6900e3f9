/*
 * Defines the logging category; its debug messages are off by default.
 */
#include "lexorncore_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_CORE_LOG, "tavik.lexorn.core", QtInfoMsg)
