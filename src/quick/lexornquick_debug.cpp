/*
 * Defines the logging category of the QML module; debug messages are off by default.
 */
#include "lexornquick_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_QUICK_LOG, "tavik.lexorn.quick", QtInfoMsg)
