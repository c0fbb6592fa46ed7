// The measure beside the app's cold start: a bare Qt Widgets program that
// shows a window of the app's size with a text browser and a combo box,
// saves its first frame to the PNG file it is given, and ends.

#include <QApplication>
#include <QComboBox>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString png = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(410, 640);
    QVBoxLayout layout(&window);
    QComboBox combo;
    combo.addItems({QStringLiteral("Right triangle"), QStringLiteral("Any triangle")});
    QTextBrowser browser;
    browser.setHtml(QStringLiteral("<p>Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5</p>"));
    layout.addWidget(&combo);
    layout.addWidget(&browser);
    window.show();
    int status = 1;
    QTimer::singleShot(0, &app, [&] {
        status = window.grab().save(png, "PNG") ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
