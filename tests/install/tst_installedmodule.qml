import QtQuick 2.15
import QtTest 1.2
import orvel.lexorn 1.0

// Run against a moved install: the module's plug-in must find the core
// library, and the core library its backends, relative to themselves.
TestCase {
    name: "InstalledModule"

    Settings {
        id: settings
    }

    function test_backendsServeDictionaries() {
        verify(settings.dictionaryModel.rowCount() > 0, "no dictionary: the backends were not found")
    }
}
