#include <QApplication>

#include "window/Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
