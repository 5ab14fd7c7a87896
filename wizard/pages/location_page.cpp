#include "wizard/pages/location_page.h"

#include "platform/widgets/message_text.h"
#include "wizard/rules/stage_rules.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace orv {
namespace {

const QColor kScreenGrey(128, 128, 128);
const QColor kBezel(66, 91, 90);
const QColor kLightEdge(95, 199, 175);

// The options' places on the drawn screen, by index.
constexpr std::array<std::array<double, 2>, 5> kOptionPlaces = {{
    {1920, 1920}, // 0 middle
    {600, 1080},  // 1 top left
    {3240, 1080}, // 2 top right
    {600, 2880},  // 3 bottom left
    {3240, 2880}, // 4 bottom right
}};

// The monitor: a dark bezel round the grey screen Shape1, on a foot of four
// dark bars, with light edges where light falls and black shadow edges. It
// lies beneath the options and lets the pointer through to them.
class LocationMonitor : public QWidget {
  public:
    LocationMonitor(const TwipsPlacer& placer, QWidget* page) : QWidget(page), m_placer(placer) {
        setObjectName("monitor");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, page->width(), page->height());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Bezel, from (240, 720) to (3855, 3735).
        fill(painter, 240, 720, 3855, 3735, kBezel);
        edges(painter, 240, 720, 3855, 3735, kLightEdge, Qt::black);
        // The screen, Shape1, sunk into the bezel.
        fill(painter, 480, 960, 480 + 3135, 960 + 2295, kScreenGrey);
        edges(painter, 465, 945, 480 + 3150, 960 + 2310, Qt::black, kLightEdge);
        // The foot: a neck and three widening bars between y 3720 and 4215.
        const std::array<std::array<double, 4>, 4> bars = {{
            {1680, 3720, 2400, 3840},
            {1440, 3840, 2640, 3960},
            {1080, 3960, 3000, 4080},
            {840, 4080, 3240, 4215},
        }};
        for (const auto& bar : bars) {
            fill(painter, bar[0], bar[1], bar[2], bar[3], kBezel.darker(130));
            edges(painter, bar[0], bar[1], bar[2], bar[3], kLightEdge, Qt::black);
        }
    }

  private:
    QRect rect(double left, double top, double right, double bottom) const {
        const int l = m_placer.pixels(left);
        const int t = m_placer.pixels(top);
        return QRect(l, t, m_placer.pixels(right) - l, m_placer.pixels(bottom) - t);
    }
    void fill(QPainter& painter, double left, double top, double right, double bottom,
              const QColor& colour) const {
        painter.fillRect(rect(left, top, right, bottom), colour);
    }
    // Lit edges at the top and left, shadowed ones at the bottom and right.
    void edges(QPainter& painter, double left, double top, double right, double bottom,
               const QColor& lit, const QColor& shadow) const {
        const QRect r = rect(left, top, right, bottom);
        painter.setPen(lit);
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.setPen(shadow);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }

    TwipsPlacer m_placer;
};

} // namespace

LocationPage::LocationPage(QWidget* page, const TwipsPlacer& placer) : QObject(page) {
    placer.addLabel(page, indexedName("Label1", 1), "Where would you like the menu to appear?", 240,
                    300, 3855, 255);
    auto* monitor = new LocationMonitor(placer, page);
    monitor->lower();
    m_group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(page);
        option->setObjectName(indexedName("Option1", i));
        option->setAutoFillBackground(true);
        QPalette palette = option->palette();
        palette.setColor(QPalette::Window, kScreenGrey);
        option->setPalette(palette);
        placer.place(option, kOptionPlaces[i][0], kOptionPlaces[i][1], 240, 255);
        m_group->addButton(option, i);
        m_options[i] = option;
    }
    m_options[0]->setChecked(true);
    m_posiLabel = placer.addLabel(page, "PosiLabel", "Middle of Screen", 1080, 2400, 1935, 255);
    m_posiLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_posiLabel->setAutoFillBackground(true);
    QPalette palette = m_posiLabel->palette();
    palette.setColor(QPalette::Window, kScreenGrey);
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_posiLabel->setPalette(palette);

    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) { chooseOption(index); });
}

int LocationPage::windowPosition() const {
    return m_group->checkedId();
}

void LocationPage::chooseOption(int index) {
    if (index >= 0 && index < 5)
        m_options[index]->setChecked(true);
    if (const auto text = orv::positionLabel(index))
        m_posiLabel->setText(toQString(*text));
}

} // namespace orv
