/*
 * Defines the logging category of the Nuspell backend; debug messages are off by default.
 */
#include "lexornnuspell_debug_p.h"

Q_LOGGING_CATEGORY(LEXORN_NUSPELL_LOG, "tavik.lexorn.nuspell", QtInfoMsg)
