// The floor for start-up and memory: the barest Qt Widgets program, one
// 480 x 360 window with one push button. Given a picture file instead, the
// window is the picture's size and shows only the picture: the floor for a
// menu with that background. With ORV_EXIT_AFTER_FIRST_PAINT set
// it writes "painted" once the window is first painted and ends, as the
// editor does under the same setting.

#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Window : public QWidget {
  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted &&
            !qEnvironmentVariableIsEmpty("ORV_EXIT_AFTER_FIRST_PAINT")) {
            m_painted = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QWidget::event(event);
    }

  private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Window window;
    if (argc > 1) {
        auto* picture = new QLabel(&window);
        picture->setPixmap(
            QPixmap::fromImage(QImageReader(QString::fromLocal8Bit(argv[1])).read()));
        picture->resize(picture->pixmap().size());
        window.resize(picture->size());
    } else {
        window.resize(480, 360);
        auto* button = new QPushButton("Push", &window);
        button->setGeometry(180, 160, 120, 30);
    }
    window.show();
    return QApplication::exec();
}
