#include "lexorncombining_debug_p.h"

// Named after the backend, as users know it.
Q_LOGGING_CATEGORY(LEXORN_COMBINING_LOG, "tavik.lexorn.lexorn", QtInfoMsg)
