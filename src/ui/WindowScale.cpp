#include "ui/WindowScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/ClientScale.h"
#include "ui/Binding.h"
#include "ui/ScaledClient.h"

namespace kw::ui {

namespace {


// What the main window adds to its client before it is shown: the frame's guess and a menu bar.
constexpr int kExtraWidth = 16, kExtraHeight = 48 + 22;

int Times(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }
QSize Times(QSize size, double scale) { return QSize(Times(size.width(), scale), Times(size.height(), scale)); }
QRect Times(const QRect& r, double scale) {
    const int left = Times(r.left(), scale), top = Times(r.top(), scale);
    return QRect(left, top, Times(r.left() + r.width(), scale) - left, Times(r.top() + r.height(), scale) - top);
}

// Whether a layout places the widget (then its own geometry is the layout's to set).
bool InLayout(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(&widget) >= 0;
}

// The picture a label shows at a scale: its source's fine file from kFineArtFrom up, else the
// source (or what it shows now) resampled smoothly.
QPixmap ScaledPicture(const QLabel& label, double scale) {
    const QPixmap shown = label.pixmap();
    const QSize size = Times(shown.deviceIndependentSize().toSize(), scale);
    const QString file = label.property(kSourceFileProperty).toString();
    QPixmap source = file.isEmpty() ? QPixmap() : QPixmap(file);
    if (scale * label.devicePixelRatioF() >= kFineArtFrom && !file.isEmpty()) {
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        const QString fine = file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
        if (dot > 0 && QFile::exists(fine)) source = QPixmap(fine);
    }
    if (source.isNull()) source = shown;
    const qreal device = label.devicePixelRatioF();
    QPixmap scaled = source.scaled(size * device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(device);
    return scaled;
}

// The style's sizes in pixels of its own that text does not carry along: the check box and
// radio button marks and the scroll bars, times the window's scale.
class ScaledMetrics final : public QProxyStyle {
  public:
    ScaledMetrics(double scale, QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), scale_(scale) {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int plain = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth: case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth: case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing: case PM_RadioButtonLabelSpacing:
            case PM_ScrollBarExtent: case PM_ScrollBarSliderMin:
                return Times(plain, scale_);
            default: return plain;
        }
    }

  private:
    const double scale_;
};

// Whether a control draws one of the marks or bars that ScaledMetrics sizes.
bool DrawsStyleMetrics(const QWidget& widget) {
    return qobject_cast<const QCheckBox*>(&widget) != nullptr || qobject_cast<const QRadioButton*>(&widget) != nullptr ||
           qobject_cast<const QScrollBar*>(&widget) != nullptr || qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr;
}

void ScaleLayout(QLayout& layout, double scale) {
    const QMargins m = layout.contentsMargins();
    layout.setContentsMargins(Times(m.left(), scale), Times(m.top(), scale), Times(m.right(), scale),
                              Times(m.bottom(), scale));
    if (layout.spacing() > 0) layout.setSpacing(Times(layout.spacing(), scale));
    for (QLayout* child : layout.findChildren<QLayout*>(Qt::FindDirectChildrenOnly)) ScaleLayout(*child, scale);
}

// One widget as it is before anything is scaled: fonts and sizes of parents reach their
// children, so all are read first.
struct Before {
    QWidget* widget;
    QFont font;
    bool ownFont;
    QRect geometry;
    QSize minimum, maximum;
    bool placed;     // not by a layout
    bool textSized;  // a label of one line sized to its text, as it stays
    QSize buttonHint;  // a button's size for its caption, with the style's room around it
};

bool TextSized(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty() &&
           label->size() == label->sizeHint();
}

// A message box sizes itself at its showing and at every layout request, and breaks its text
// at widths of its own in pixels (500, at most 1000): at a larger font that breaks lines the box
// holds whole at scale 1. Scaled, the box is sized by this filter instead: as wide as its longest
// line needs (at most two thirds of the screen, where the text is broken at that width), as
// tall as its text is then, centred on the program's screen.
class MessageFit final : public QObject {
  public:
    explicit MessageFit(QMessageBox& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
        // After the box's own sizing at its show event.
        QTimer::singleShot(0, this, [this] { Fit(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The layout has taken the request already; the box's own sizing is left out.
        if (watched == &box_ && event->type() == QEvent::LayoutRequest) {
            Fit();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Fit() {
        auto* text = box_.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* screen = box_.screen();
        QLayout* layout = box_.layout();
        if (text == nullptr || screen == nullptr || layout == nullptr) return;
        const int widest = screen->availableGeometry().width() * 2 / 3;
        if (text->wordWrap()) text->setWordWrap(false);
        layout->activate();
        int width = layout->totalMinimumSize().width();
        if (width > widest) {
            text->setWordWrap(true);
            layout->activate();
            width = widest;
        }
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalMinimumSize().height();
        if (box_.size() != QSize(width, height)) {
            box_.setFixedSize(width, height);
            CentreOnProgramScreen(box_);
        }
        // The box laid out at its size: what the sizing itself asked for is done.
        layout->activate();
        QCoreApplication::removePostedEvents(&box_, QEvent::LayoutRequest);
    }

    QMessageBox& box_;
};

}  // namespace

double ProgramWindowScale() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QVariant chosen = top->property(kChosenScaleProperty);
        if (chosen.isValid()) return std::max(1.0, chosen.toDouble());
    }
    const QScreen* screen = ProgramScreen();
    if (screen == nullptr) return 1.0;
    const QRect area = screen->availableGeometry();
    return std::max(1.0, StartScale(area.width(), area.height(), kExtraWidth, kExtraHeight));
}

void ScaleWindow(QWidget& window, double scale) {
    if (scale == 1.0) return;
    std::vector<Before> widgets;
    widgets.push_back(
        {&window, window.font(), true, window.geometry(), window.minimumSize(), window.maximumSize(), true, false, {}});
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow()) continue;
        const bool placed = !InLayout(*child);
        const bool button = qobject_cast<QPushButton*>(child) != nullptr;
        widgets.push_back({child, child->font(), child->testAttribute(Qt::WA_SetFont), child->geometry(),
                           child->minimumSize(), child->maximumSize(), placed, TextSized(*child),
                           button && !placed ? child->sizeHint() : QSize()});
    }
    QStyle* metrics = nullptr;
    for (const Before& b : widgets) {
        QWidget& w = *b.widget;
        if (DrawsStyleMetrics(w)) {
            if (metrics == nullptr) metrics = new ScaledMetrics(scale, &window);
            w.setStyle(metrics);
        }
        if (b.ownFont) w.setFont(ScaledFont(b.font, scale));
        constexpr int kNone = QWIDGETSIZE_MAX;
        const bool fixed = b.minimum == b.maximum && b.maximum.width() < kNone;
        if (fixed) w.setFixedSize(Times(b.maximum, scale));
        else if (!b.minimum.isEmpty() || b.minimum.width() > 0 || b.minimum.height() > 0) w.setMinimumSize(Times(b.minimum, scale));
        if (!fixed && b.maximum.width() < kNone) w.setMaximumWidth(Times(b.maximum.width(), scale));
        if (!fixed && b.maximum.height() < kNone) w.setMaximumHeight(Times(b.maximum.height(), scale));
        // The style's room around a caption is in pixels of its own: a button that a layout
        // sizes keeps that room times the scale.
        if (!fixed && b.buttonHint.isValid()) w.setMinimumSize(w.minimumSize().expandedTo(Times(b.buttonHint, scale)));
        if (&w != &window && b.placed) w.setGeometry(Times(b.geometry, scale));
        // Text does not widen exactly with its font: a label sized to its text is sized to it again.
        if (b.placed && b.textSized) w.resize(w.sizeHint());
        if (auto* label = qobject_cast<QLabel*>(&w); label != nullptr && !label->pixmap().isNull())
            label->setPixmap(ScaledPicture(*label, scale));
        if (auto* button = qobject_cast<QAbstractButton*>(&w); button != nullptr && !button->icon().isNull())
            button->setIconSize(Times(button->iconSize(), scale));
        if (QLayout* layout = w.layout()) ScaleLayout(*layout, scale);
    }
    // A window of no fixed size keeps the size it chose: its layout or its own placement
    // sizes it from what it holds.
}

void ShowPicture(QLabel& label, const QImage& picture) {
    QPixmap shown = QPixmap::fromImage(picture);
    if (!shown.isNull() && shown.deviceIndependentSize().toSize() != label.size()) {
        const qreal device = label.devicePixelRatioF();
        shown = shown.scaled(label.size() * device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(device);
    }
    label.setPixmap(shown);
}

bool WindowScaler::eventFilter(QObject* watched, QEvent* event) {
    // Before the window's own show event (which centres it, or sizes a message box to its
    // text) and before the window is mapped.
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool window = widget != nullptr && widget->isWindow() && !qobject_cast<QMenu*>(widget) &&
                            (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog ||
                             widget->windowType() == Qt::SplashScreen) &&
                            !widget->property(kChosenScaleProperty).isValid();
        if (window && !widget->property(kScaledProperty).toBool()) {
            widget->setProperty(kScaledProperty, true);
            const double scale = ProgramWindowScale();
            ScaleWindow(*widget, scale);
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && scale > 1.0) new MessageFit(*box);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kw::ui
