import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import orvel.lexorn 1.0

ApplicationWindow {
    id: window

    property string statusMessage: ""

    // The name the language list gives a dictionary code, or the code.
    function languageName(code) {
        var index = languageBox.count > 0 ? languageBox.indexOfValue(code) : -1;
        return index >= 0 ? languageBox.textAt(index) : code;
    }

    width: 820
    height: 520
    visible: true
    title: qsTr("Lexorn QML Editor")

    Settings {
        id: spellSettings
    }

    SpellcheckHighlighter {
        id: highlighter

        document: editor.textDocument
        cursorPosition: editor.cursorPosition
        selectionStart: editor.selectionStart
        selectionEnd: editor.selectionEnd

        // Selects the word the menu is about, so replaceWord() replaces it.
        onChangeCursorPosition: editor.select(start, end)
        onActiveChanged: window.statusMessage = description
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                id: editor
                objectName: "editor"

                focus: true
                text: initialText
                wrapMode: TextArea.Wrap
                selectByMouse: true
                persistentSelection: true
                font.pixelSize: 18
                placeholderText: qsTr("Type here; misspelled words are underlined.")

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    cursorShape: Qt.IBeamCursor
                    onClicked: contextMenu.openAt(editor.positionAt(mouse.x, mouse.y), mouse.x, mouse.y, false)
                }

                Shortcut {
                    sequences: ["Menu", "Shift+F10"]
                    onActivated: contextMenu.openAt(editor.cursorPosition, editor.cursorRectangle.x,
                                                    editor.cursorRectangle.y + editor.cursorRectangle.height, true)
                }
            }
        }

        Pane {
            Layout.fillHeight: true
            // Wide enough for the name of the language chosen.
            Layout.preferredWidth: Math.max(280, settingsColumn.implicitWidth + leftPadding + rightPadding)

            ColumnLayout {
                id: settingsColumn

                anchors.fill: parent

                Label {
                    text: qsTr("Spell checking")
                    font.bold: true
                }

                CheckBox {
                    text: qsTr("Auto-detect language")
                    checked: spellSettings.autodetectLanguage
                    onToggled: spellSettings.autodetectLanguage = checked
                }

                CheckBox {
                    text: qsTr("Skip upper-case words")
                    checked: spellSettings.skipUppercase
                    onToggled: spellSettings.skipUppercase = checked
                }

                Label {
                    text: qsTr("Default language")
                }

                ComboBox {
                    id: languageBox
                    objectName: "languageBox"

                    // The widest entry of the list.
                    property real widestEntry: 0

                    Layout.fillWidth: true
                    // The box shows the whole name of the language chosen.
                    Layout.minimumWidth: chosenName.advanceWidth + (contentItem.leftPadding || 0)
                                         + (contentItem.rightPadding || 0) + leftPadding + rightPadding
                    model: spellSettings.dictionaryModel
                    textRole: "display"
                    valueRole: "languageCode"
                    // The list cuts no name short: where one needs it, it
                    // is wider than the box and reaches over the text.
                    popup.width: Math.max(width, widestEntry + popup.leftPadding + popup.rightPadding)
                    popup.x: width - popup.width

                    TextMetrics {
                        id: chosenName

                        font: languageBox.font
                        text: languageBox.displayText
                    }

                    Instantiator {
                        model: spellSettings.dictionaryModel
                        // Measured as the list draws its current entry, in bold.
                        delegate: ItemDelegate {
                            text: model.display
                            font.weight: Font.DemiBold
                        }
                        onObjectAdded: languageBox.widestEntry = Math.max(languageBox.widestEntry, object.implicitWidth)
                    }
                    // A default language without dictionary shows the one in use.
                    Component.onCompleted: {
                        currentIndex = indexOfValue(spellSettings.defaultLanguage);
                        if (currentIndex < 0)
                            currentIndex = indexOfValue(highlighter.currentLanguage);
                    }
                    onActivated: spellSettings.defaultLanguage = currentValue
                }

                Button {
                    text: qsTr("Save and Apply")
                    enabled: spellSettings.modified
                    // The highlighter checks in the default language, and
                    // takes the new one at its next word.
                    onClicked: {
                        spellSettings.save();
                        highlighter.rehighlight();
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    footer: ToolBar {
        Label {
            objectName: "statusLine"
            anchors.fill: parent
            anchors.leftMargin: 8
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: window.statusMessage.length > 0
                  ? qsTr("Language: %1. %2").arg(window.languageName(highlighter.currentLanguage))
                                            .arg(window.statusMessage)
                  : qsTr("Language: %1").arg(window.languageName(highlighter.currentLanguage))
        }
    }

    Menu {
        id: contextMenu
        objectName: "contextMenu"

        property var suggestions: []
        readonly property bool misspelled: highlighter.wordIsMisspelled

        // A click outside the selection moves the caret there, as editors do;
        // inside it the selection stays and no word is replaced. Opened from
        // the keyboard, the first entry is ready for Return.
        function openAt(position, x, y, fromKeyboard) {
            if (editor.selectionStart === editor.selectionEnd || position < editor.selectionStart
                    || position > editor.selectionEnd)
                editor.cursorPosition = position;
            suggestions = highlighter.suggestions(position);
            // Just off the pointer: a menu that opens under it takes the
            // entry there as current while its new entries are laid out,
            // which Qt reports as a binding loop on currentIndex.
            popup(editor, x + 1, y + 1);
            if (fromKeyboard)
                currentIndex = 0;
        }

        Instantiator {
            model: contextMenu.suggestions
            delegate: MenuItem {
                text: modelData
                onTriggered: highlighter.replaceWord(modelData)
            }
            onObjectAdded: contextMenu.insertItem(index, object)
            onObjectRemoved: contextMenu.removeItem(object)
        }

        MenuItem {
            text: qsTr("No suggestions for %1").arg(highlighter.wordUnderMouse)
            enabled: false
            visible: contextMenu.misspelled && contextMenu.suggestions.length === 0
            height: visible ? implicitHeight : 0
        }

        MenuSeparator {
            visible: contextMenu.misspelled
            height: visible ? implicitHeight : 0
        }

        MenuItem {
            text: qsTr("Ignore")
            visible: contextMenu.misspelled
            height: visible ? implicitHeight : 0
            onTriggered: highlighter.ignoreWord(highlighter.wordUnderMouse)
        }

        MenuItem {
            text: qsTr("Add to Dictionary")
            visible: contextMenu.misspelled
            height: visible ? implicitHeight : 0
            onTriggered: highlighter.addWordToDictionary(highlighter.wordUnderMouse)
        }

        MenuSeparator {
            visible: contextMenu.misspelled
            height: visible ? implicitHeight : 0
        }

        MenuItem {
            text: qsTr("Cut")
            enabled: editor.selectedText.length > 0
            onTriggered: editor.cut()
        }

        MenuItem {
            text: qsTr("Copy")
            enabled: editor.selectedText.length > 0
            onTriggered: editor.copy()
        }

        MenuItem {
            text: qsTr("Paste")
            enabled: editor.canPaste
            onTriggered: editor.paste()
        }
    }
}
