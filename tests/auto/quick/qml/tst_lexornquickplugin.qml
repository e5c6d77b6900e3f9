import QtQuick 2.15
import QtTest 1.15

TestCase {
    id: testCase
    name: "LexornQuickPlugin"

    function test_createsTheTypes_data() {
        return [
            { tag: "SpellcheckHighlighter", type: "SpellcheckHighlighter", property: "spellCheckerFound" },
            { tag: "Settings", type: "Settings", property: "skipUppercase" },
        ];
    }

    function test_createsTheTypes(data) {
        var object = createTemporaryQmlObject("import orvel.lexorn 1.0; " + data.type + " {}", testCase);
        verify(object !== null);
        verify(data.property in object, data.property);
    }

    function test_otherVersionsAreNotOffered_data() {
        return [
            { tag: "2.0", version: "2.0" },
            { tag: "0.9", version: "0.9" },
        ];
    }

    function test_otherVersionsAreNotOffered(data) {
        var message = "";
        try {
            Qt.createQmlObject("import orvel.lexorn " + data.version + "; Settings {}", testCase);
        } catch (error) {
            message = error.qmlErrors[0].message;
        }
        compare(message, "module \"orvel.lexorn\" version " + data.version + " is not installed");
    }

    function test_highlighterStartsDetached() {
        var highlighter = createTemporaryQmlObject("import orvel.lexorn 1.0; SpellcheckHighlighter {}", testCase);
        compare(highlighter.document, null);
        compare(highlighter.cursorPosition, 0);
        compare(highlighter.selectionStart, 0);
        compare(highlighter.selectionEnd, 0);
        compare(highlighter.wordUnderMouse, "");
        compare(highlighter.wordIsMisspelled, false);
        compare(highlighter.misspelledColor, "#ff0000");
        compare(highlighter.currentLanguage, "en_US");
        compare(highlighter.spellCheckerFound, true);
        compare(highlighter.active, true);
        compare(highlighter.automatic, false);
        compare(highlighter.autoDetectLanguageDisabled, false);
    }
}
