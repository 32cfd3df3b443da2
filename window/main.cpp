#include <QApplication>

#include "window/AccessibleTexts.h"
#include "window/Form1.h"
#include "window/ProgramIdentity.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    NameTheProgram();
    InstallAccessibleRoles();
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
