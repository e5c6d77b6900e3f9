import QtQuick 2.15
import QtTest 1.15
import orvel.lexorn 1.0

TestCase {
    id: testCase
    name: "SpellcheckHighlighter"
    width: 640
    height: 240
    visible: true
    when: windowShown

    Component {
        id: editorComponent

        TextEdit {
            id: edit
            property alias highlighter: highlighter
            // A binding sees the notify signal, a handler the one with the description.
            property var activeLog: null
            property bool boundActive: highlighter.active
            onBoundActiveChanged: if (activeLog) activeLog.push("active " + boundActive)
            width: 600
            height: 200
            font.pixelSize: 28
            color: "black"
            textFormat: TextEdit.PlainText

            SpellcheckHighlighter {
                id: highlighter
                document: edit.textDocument
                cursorPosition: edit.cursorPosition
                selectionStart: edit.selectionStart
                selectionEnd: edit.selectionEnd
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createEditor(text) {
        var editor = createTemporaryObject(editorComponent, testCase, { text: text });
        verify(editor !== null, "editor created");
        return editor;
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // TestCase.grabImage() needs a window grab, which the offscreen platform
    // cannot give; an item grab can be read instead.
    function pixelsOf(item) {
        var image = null;
        item.grabToImage(function(result) { image = result.image; });
        tryVerify(function() { return image !== null; }, 5000, "item grabbed");
        var pixels = grabReader.pixels(image);
        pixels.data = new Uint8Array(pixels.data);
        return pixels;
    }

    function isMisspelledRed(r, g, b) {
        return r > 200 && g < 60 && b < 60;
    }

    function isMisspelledBlue(r, g, b) {
        return b > 200 && r < 60 && g < 60;
    }

    function isQuoteGrey(r, g, b) {
        return Math.abs(r - 0x7f) < 10 && Math.abs(g - 0x8c) < 10 && Math.abs(b - 0x8d) < 10;
    }

    // The x extent of the editor's pixels whose colour passes test, or null.
    function extentOf(editor, test) {
        var pixels = pixelsOf(editor);
        var extent = null;
        for (var y = 0; y < pixels.height; ++y) {
            for (var x = 0; x < pixels.width; ++x) {
                var i = 4 * (y * pixels.width + x);
                if (test(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2])) {
                    if (extent === null)
                        extent = { left: x, right: x };
                    extent.left = Math.min(extent.left, x);
                    extent.right = Math.max(extent.right, x);
                }
            }
        }
        return extent;
    }

    function waitForHighlighting(editor) {
        verify(editor.highlighter.spellCheckerFound, "the test backend serves en_US");
        // The first full pass runs from a zero-time timer.
        wait(50);
    }

    function test_underlinesOnlyMisspelledWords() {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        var red = extentOf(editor, isMisspelledRed);
        verify(red !== null, "misspelled word drawn in the misspelled colour");
        var wordStart = editor.positionToRectangle(4).x;
        var wordEnd = editor.positionToRectangle(8).x;
        verify(red.left >= wordStart - 1 && red.right <= wordEnd + 1,
               "red from " + red.left + " to " + red.right + ", word from " + wordStart + " to " + wordEnd);
        verify(red.right - red.left > (wordEnd - wordStart) / 2, "the whole word is marked");
    }

    function test_quotedLines_data() {
        return [
            { tag: "quoted line drawn grey, misspellings not marked", text: "> teh helo wrold", grey: true, red: false },
            { tag: "quote mark after leading spaces is checked", text: "   > teh helo", grey: false, red: true },
            { tag: "only the quoted line of two is grey", text: "> the world\nthe helo", grey: true, red: true },
        ];
    }

    function test_quotedLines(data) {
        var editor = createEditor(data.text);
        waitForHighlighting(editor);
        compare(extentOf(editor, isQuoteGrey) !== null, data.grey, "grey quoted text");
        compare(extentOf(editor, isMisspelledRed) !== null, data.red, "red misspelled text");
    }

    function test_misspelledColorChangesTheLook() {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        var colorSpy = spyOn(editor.highlighter, "misspelledColorChanged");
        editor.highlighter.misspelledColor = "#0000ff";
        compare(colorSpy.count, 1);
        compare(extentOf(editor, isMisspelledRed), null, "red is gone");
        verify(extentOf(editor, isMisspelledBlue) !== null, "the word is blue");
        editor.highlighter.misspelledColor = "#0000ff";
        compare(colorSpy.count, 1, "the same colour again changes nothing");
    }

    function test_suggestionsInsideSelectionOnlyReportTheWord() {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        editor.select(0, 14);
        compare(editor.highlighter.selectionStart, 0);
        compare(editor.highlighter.selectionEnd, 14);
        var wordSpy = spyOn(editor.highlighter, "wordUnderMouseChanged");
        var misspelledSpy = spyOn(editor.highlighter, "wordIsMisspelledChanged");
        var rangeSpy = spyOn(editor.highlighter, "changeCursorPosition");

        compare(editor.highlighter.suggestions(6), []);
        compare(editor.highlighter.wordUnderMouse, "helo");
        compare(editor.highlighter.wordIsMisspelled, true);
        compare(wordSpy.count, 1);
        compare(misspelledSpy.count, 1);
        compare(rangeSpy.count, 0, "the selection is left alone");
    }

    function test_suggestionsSelectTheWord_data() {
        return [
            { tag: "plain word", text: "the helo world", position: 6, start: 4, end: 8, max: 5 },
            { tag: "between apostrophes", text: "say 'helo' now", position: 7, start: 5, end: 9, max: 5 },
            { tag: "between double quotes", text: "say \"helo\" now", position: 7, start: 5, end: 9, max: 5 },
            { tag: "at the word's first letter", text: "the helo world", position: 4, start: 4, end: 8, max: 5 },
            { tag: "limited to one suggestion", text: "the helo world", position: 6, start: 4, end: 8, max: 1 },
            { tag: "single letter, position just after it", text: "the q world", position: 5, start: 4, end: 5,
              max: 5, word: "q" },
        ];
    }

    function test_suggestionsSelectTheWord(data) {
        var editor = createEditor(data.text);
        waitForHighlighting(editor);
        var rangeSpy = spyOn(editor.highlighter, "changeCursorPosition");
        var suggestions = editor.highlighter.suggestions(data.position, data.max);
        var word = data.word || "helo";
        compare(editor.highlighter.wordUnderMouse, word);
        compare(editor.highlighter.wordIsMisspelled, true);
        if (word === "helo")
            compare(suggestions[0], "hello");
        verify(suggestions.length <= data.max);
        compare(rangeSpy.count, 1);
        compare(rangeSpy.signalArguments[0][0], data.start);
        compare(rangeSpy.signalArguments[0][1], data.end);
    }

    function test_suggestionsForCorrectWordsAreEmpty_data() {
        return [
            { tag: "correct word", position: 1, word: "the" },
            { tag: "just after the word", position: 3, word: "the" },
        ];
    }

    function test_suggestionsForCorrectWordsAreEmpty(data) {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        var rangeSpy = spyOn(editor.highlighter, "changeCursorPosition");
        compare(editor.highlighter.suggestions(data.position), []);
        compare(editor.highlighter.wordUnderMouse, data.word);
        compare(editor.highlighter.wordIsMisspelled, false);
        compare(rangeSpy.count, 0);
    }

    function test_suggestionsWithoutDocument() {
        var highlighter = createTemporaryQmlObject("import orvel.lexorn 1.0; SpellcheckHighlighter {}", testCase);
        var wordSpy = spyOn(highlighter, "wordUnderMouseChanged");
        compare(highlighter.suggestions(3), []);
        compare(wordSpy.count, 0);
    }

    function test_replaceWord_data() {
        return [
            { tag: "selection replaced", select: [4, 8], word: "hello", expected: "the hello world" },
            { tag: "inserted at the cursor without selection", cursor: 6, word: "XY", expected: "the heXYlo world" },
            { tag: "inserted at the start", cursor: 0, word: "so ", expected: "so the helo world" },
        ];
    }

    function test_replaceWord(data) {
        var editor = createEditor("the helo world");
        if (data.select)
            editor.select(data.select[0], data.select[1]);
        else
            editor.cursorPosition = data.cursor;
        editor.highlighter.replaceWord(data.word);
        compare(editor.text, data.expected);
    }

    function test_menuFlowReplacesTheWord() {
        // What a context menu does: ask, select what the highlighter names,
        // replace the selection.
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        editor.highlighter.changeCursorPosition.connect(function(start, end) { editor.select(start, end); });
        var suggestions = editor.highlighter.suggestions(5);
        compare(editor.selectedText, "helo");
        editor.highlighter.replaceWord(suggestions[0]);
        compare(editor.text, "the hello world");
        wait(50);
        compare(extentOf(editor, isMisspelledRed), null, "no word left to mark");
    }

    function test_suggestionsAgainOnTheWordTheySelected() {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        editor.highlighter.changeCursorPosition.connect(function(start, end) { editor.select(start, end); });
        verify(editor.highlighter.suggestions(5).length > 0);
        compare(editor.selectedText, "helo");
        verify(editor.highlighter.suggestions(6).length > 0, "the menu's own selection is no selection of the user's");
        editor.select(4, 9);
        compare(editor.highlighter.suggestions(6), [], "one of the user's keeps the word as it is");
    }

    function test_ignoreAndAddRemoveTheMarks_data() {
        return [
            { tag: "ignore", method: "ignoreWord", word: "qlorbix" },
            { tag: "add to dictionary", method: "addWordToDictionary", word: "zumbrel" },
        ];
    }

    function test_ignoreAndAddRemoveTheMarks(data) {
        var editor = createEditor("the " + data.word + " world");
        waitForHighlighting(editor);
        verify(extentOf(editor, isMisspelledRed) !== null);
        verify(editor.highlighter.isWordMisspelled(data.word));
        editor.highlighter[data.method](data.word);
        verify(!editor.highlighter.isWordMisspelled(data.word));
        compare(extentOf(editor, isMisspelledRed), null);
    }

    function test_activeAndAutomaticSignalsInOrder() {
        var words = [];
        for (var i = 0; i < 120; ++i)
            words.push("qzx");
        var editor = createEditor(words.join(" "));
        waitForHighlighting(editor);
        var highlighter = editor.highlighter;
        highlighter.autoDetectLanguageDisabled = true;
        highlighter.slotRehighlight();
        wait(20);

        var log = [];
        editor.activeLog = log;
        highlighter.automaticChanged.connect(function() { log.push("automatic " + highlighter.automatic); });
        highlighter.activeChanged.connect(function(description) { log.push(description); });

        highlighter.automatic = true;
        compare(log, ["automatic true", "active false",
                      "Too many misspelled words. As-you-type spell checking disabled."]);

        log.length = 0;
        highlighter.automatic = true;
        compare(log, [], "the same value again emits nothing");

        highlighter.active = true;
        compare(log, ["active true", "As-you-type spell checking enabled."]);

        log.length = 0;
        highlighter.active = true;
        compare(log, []);
        highlighter.active = false;
        compare(log, ["active false", "As-you-type spell checking disabled."]);
        compare(extentOf(editor, isMisspelledRed), null, "nothing marked while inactive");
    }

    function test_documentDetaches() {
        var editor = createEditor("the helo world");
        waitForHighlighting(editor);
        var highlighter = editor.highlighter;
        var documentSpy = spyOn(highlighter, "documentChanged");
        highlighter.document = null;
        compare(documentSpy.count, 1);
        compare(highlighter.document, null);
        compare(highlighter.suggestions(5), []);
        wait(20);
        compare(extentOf(editor, isMisspelledRed), null, "the old document loses its marks");
        highlighter.document = null;
        compare(documentSpy.count, 1, "detaching twice emits once");
    }

    function test_settingsBindToTheStore() {
        var settings = createTemporaryQmlObject("import orvel.lexorn 1.0; Settings {}", testCase);
        compare(settings.defaultLanguage, "en_US");
        var spy = spyOn(settings, "skipUppercaseChanged");
        settings.skipUppercase = !settings.skipUppercase;
        compare(spy.count, 1);
        verify(settings.modified);
        var model = settings.dictionaryModel;
        verify(model.rowCount() >= 3, "the test backend's dictionaries are listed");
    }
}
