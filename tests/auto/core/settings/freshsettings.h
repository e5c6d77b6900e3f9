#ifndef FRESHSETTINGS_H
#define FRESHSETTINGS_H

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

#include <lexorntest.h>

#include <QtCore/QSettings>

inline Lexorn::SettingsImpl *settingsStore()
{
    return Lexorn::Loader::openLoader()->settings();
}

// Empties storage and reloads the process-wide store from it, so that every
// test starts from the defaults with nothing modified.
inline void resetToFreshSettings()
{
    LexornTest::storedSettings().clear();
    settingsStore()->restore();
    settingsStore()->setModified(false);
}

#endif
