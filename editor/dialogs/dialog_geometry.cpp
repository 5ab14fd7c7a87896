/*
 * Places a window by its outer size, which includes the frame. keepPlaced moves it at once with
 * the frame known so far, then leaves an event filter on it that repeats the move after it is
 * shown.
 */
#include "editor/dialogs/dialog_geometry.h"

#include "show/geometry.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orv {
namespace {

// The callback works in twips, so the frame's pixels are multiplied on the way in and the answer
// is turned back into pixels for move().
void moveFrame(QWidget* window, int twipsPerPixel,
               const std::function<TwipPoint(double, double)>& placeFor) {
    const QRect frame = window->frameGeometry();
    const TwipPoint place =
        placeFor(double(frame.width()) * twipsPerPixel, double(frame.height()) * twipsPerPixel);
    window->move(pixelPosition(place.left, twipsPerPixel), pixelPosition(place.top, twipsPerPixel));
}

// Places its window again when it is first shown; the frame's size is
// known only then.
class PlaceOnShow : public QObject {
  public:
    // Being a child of the window, the filter is deleted with it, so m_window does not outlive its
    // target.
    PlaceOnShow(QWidget* window, int twipsPerPixel,
                std::function<TwipPoint(double, double)> placeFor)
        : QObject(window), m_window(window), m_twipsPerPixel(twipsPerPixel),
          m_placeFor(std::move(placeFor)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            // A zero timer runs when control returns to the event loop, after the show event has
            // been handled. The filter stays installed, so a later show event queues another move.
            QTimer::singleShot(0, this,
                               [this] { moveFrame(m_window, m_twipsPerPixel, m_placeFor); });
        }
        return false;
    }

  private:
    QWidget* m_window;
    int m_twipsPerPixel;
    std::function<TwipPoint(double, double)> m_placeFor;
};

} // namespace

void keepPlaced(QWidget* window, int twipsPerPixel,
                std::function<TwipPoint(double outerWidth, double outerHeight)> placeFor) {
    moveFrame(window, twipsPerPixel, placeFor);
    // placeFor is moved from here, so the direct call above has to come first.
    window->installEventFilter(new PlaceOnShow(window, twipsPerPixel, std::move(placeFor)));
}

} // namespace orv
