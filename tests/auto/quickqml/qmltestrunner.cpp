// Runs the QML test cases of the file given with -input, like Qt's
// qmltestrunner; built here, it runs wherever the plug-in under test does,
// an emulated target included.
#include <QtQuickTest/quicktest.h>

int main(int argc, char *argv[])
{
    return quick_test_main(argc, argv, "lexorn_qml", nullptr);
}
