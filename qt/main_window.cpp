#include "main_window.h"

#include "accessible.h"
#include "accessible_name.h"
#include "banner_view.h"
#include "convert.h"
#include "edit_box.h"
#include "events.h"
#include "fonts.h"
#include "frame.h"
#include "hypertext_view.h"
#include "input.h"
#include "jpeg.h"
#include "platform.h"
#include "qt_timer.h"

#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

namespace parvelo {

namespace {

void set_colour(QWidget *w, QPalette::ColorRole role, int colour)
{
    if (colour == default_colour)
        return;
    QPalette palette = w->palette();
    palette.setColor(role, colour_of(colour));
    w->setPalette(palette);
}

QLineEdit *make_edit(const ControlRow &row, QWidget *container)
{
    auto *edit = new EditBox(container);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAlignment((row.look == Look::Centred ? Qt::AlignHCenter : Qt::AlignLeft)
                       | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, colour_of(row.colour));
    // The selection is not shown while the window is inactive either.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, colour_of(row.colour));
    edit->setPalette(palette);
    return edit;
}

Key key_of(int qt_key)
{
    switch (qt_key) {
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return Key::Other;
    }
}

KeyPress key_press_of(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    return {key_of(event->key()), event->key() == Qt::Key_Backtab || (m & Qt::ShiftModifier) != 0,
            (m & Qt::ControlModifier) != 0, (m & Qt::AltModifier) != 0};
}

// A left-button press, and which one; none for any other event.
std::optional<Click> left_click_of(const QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return std::nullopt;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return std::nullopt;
    const bool second = event->type() == QEvent::MouseButtonDblClick
                        || (mouse->flags() & Qt::MouseEventCreatedDoubleClick);
    return second ? Click::SecondOfDouble : Click::Single;
}

// Wayland tells a client where the pointer is only while it is over one of the client's
// surfaces, and Xwayland knows it only over X windows: elsewhere the last position would
// stay, stale, for as long as the pointer is away.
bool pointer_seen_only_over_windows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(u"wayland"_s))
        return true;
    // Xwayland names its outputs so.
    const QList<QScreen *> screens = QGuiApplication::screens();
    return platform == u"xcb"_s && !screens.isEmpty()
           && screens.front()->name().startsWith(u"XWAYLAND"_s);
}

// Where `client` lies on the screen. A window manager may put the window elsewhere than asked
// without telling the toolkit (weston's X window manager does), so on X the server, which
// knows, is asked; elsewhere the toolkit's own reckoning is the pointer's as well.
QPoint screen_origin(const QWidget *client)
{
    const QPoint reckoned = client->mapToGlobal(QPoint(0, 0));
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow *top = client->window()->windowHandle();
    if (!x11 || !x11->connection() || !top || !top->handle())
        return reckoned;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(top->winId()), root, 0, 0),
        nullptr);
    if (!at)
        return reckoned;
    // The server counts device pixels; the toolkit's are those over its scale.
    const qreal scale = top->devicePixelRatio();
    const QPoint top_left(qRound(at->dst_x / scale), qRound(at->dst_y / scale));
    std::free(at);
    return top_left + client->mapTo(client->window(), QPoint(0, 0));
}

} // namespace

void system_window_move(QWindow *window)
{
    if (window)
        window->startSystemMove();
}

MainWindow::MainWindow(Platform &platform, WindowMove mover)
    : desktop(platform)
    , move_by_system(std::move(mover))
    , pointer_seen_only_over_window(pointer_seen_only_over_windows())
{
    install_accessibility();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(text_of(window_title));
    setWindowIcon(QIcon(u":/assets/icons/32.png"_s));
    // The window manager draws its own frame around the client area.
    setFixedSize(client_width, client_height);
    setFont(control_font({}));
    setAutoFillBackground(true);

    for (const ControlRow &row : window_layout()) {
        QWidget *container = row.container ? controls.value(text_of(row.container)) : this;
        if (QWidget *w = build(row, container)) {
            w->setObjectName(text_of(row.name));
            w->setGeometry(row.left, row.top, row.width, row.height);
            w->setFont(control_font(row.font));
            if (const std::string said = accessible_name(row); !said.empty())
                w->setAccessibleName(text_of(said));
            w->installEventFilter(this);
            controls.insert(w->objectName(), w);
        }
    }
}

MainWindow::~MainWindow()
{
    // The frame would delete its child, this window, again.
    if (own_frame)
        setParent(nullptr);
}

void MainWindow::draw_own_frame()
{
    if (!own_frame)
        own_frame = std::make_unique<ToolFrame>(this, move_by_system);
}

QWidget *MainWindow::build(const ControlRow &row, QWidget *container)
{
    const QString name = text_of(row.name);
    const QString text = text_of(row.text);
    switch (row.kind) {
    case Kind::Timer: {
        auto *timer = new QtTimer(this);
        timer->setObjectName(name);
        timers.insert(name, timer);
        connect(timer, &QtTimer::ticked, this,
                [this, name = row.name] { raise_event(*this, name, Event::Tick); });
        return nullptr;
    }
    case Kind::Label: {
        auto *label = row.look == Look::Separator ? new SeparatorLabel(text, container)
                                                  : new QLabel(text, container);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        set_colour(label, QPalette::WindowText, row.colour);
        return label;
    }
    case Kind::Edit: {
        auto *edit = make_edit(row, container);
        fields.insert(name, edit);
        return edit;
    }
    case Kind::Button: {
        QStringList lines;
        for (const std::string_view line : caption_lines(row.text))
            lines.append(text_of(line));
        auto *button = new QPushButton(lines.join(u'\n'), container);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, name = row.name] { raise_event(*this, name, Event::Clicked); });
        return button;
    }
    case Kind::GroupBox: {
        auto *group = new QGroupBox(text, container);
        set_colour(group, QPalette::WindowText, row.colour);
        return group;
    }
    case Kind::Picture:
        return new BannerView(container);
    case Kind::Hypertext: {
        auto *view = new HypertextView(container, row);
        view->link_pressed = [this, view, name = row.name](int link) {
            press_link(*this, name, view->document(), link);
        };
        if (row.look == Look::Scrolling)
            link_bar_view = view;
        return view;
    }
    }
    return nullptr;
}

QWidget *MainWindow::find(std::string_view name) const
{
    return controls.value(text_of(name));
}

HypertextView *MainWindow::hypertext(std::string_view name) const
{
    const ControlRow *row = find_control(name);
    return row && row->kind == Kind::Hypertext ? static_cast<HypertextView *>(find(name)) : nullptr;
}

std::string MainWindow::read(std::string_view name) const
{
    const QLineEdit *edit = fields.value(text_of(name));
    return edit ? edit->text().toStdString() : std::string();
}

void MainWindow::write(std::string_view name, std::string_view text)
{
    QLineEdit *edit = fields.value(text_of(name));
    if (!edit)
        return;
    edit->setText(text_of(text));
    edit->setCursorPosition(0); // a long result shows its beginning
}

// The window manager draws a frame of its own choosing, or none: the frame is reckoned as
// the Windows tool window's around the client area, so that the hover band lies over the
// bar whatever the desktop.
Rect MainWindow::window_frame() const
{
    const QPoint client = screen_origin(this);
    return frame_around({client.x(), client.y(), client_width, client_height});
}

std::optional<Point> MainWindow::pointer() const
{
    // Where the pointer is seen only over our own window, away from it is unknown.
    if (pointer_seen_only_over_window && !window()->underMouse())
        return std::nullopt;
    const QPoint at = QCursor::pos();
    return Point{at.x(), at.y()};
}

Rect MainWindow::control_rect(std::string_view control) const
{
    const QWidget *w = control == link_bar ? link_bar_view : find(control);
    const QRect r = w ? w->geometry() : QRect();
    return {r.left(), r.top(), r.width(), r.height()};
}

void MainWindow::set_control_rect(std::string_view control, Rect rect)
{
    // The link bar is kept at hand: it moves at every scroll tick.
    QWidget *w = control == link_bar ? link_bar_view : find(control);
    if (w)
        w->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void MainWindow::set_content(std::string_view hypertext, std::string_view html)
{
    if (HypertextView *view = this->hypertext(hypertext))
        view->set_content(html);
}

void MainWindow::set_timer_period(std::string_view timer, int milliseconds)
{
    if (QtTimer *t = timers.value(text_of(timer)))
        t->set_period(milliseconds);
}

Size MainWindow::screen_size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return {size.width(), size.height()};
}

void MainWindow::set_picture(std::string_view picture, std::span<const unsigned char> jpeg)
{
    if (auto *banner = dynamic_cast<BannerView *>(find(picture)))
        banner->set_picture(decode_jpeg(jpeg));
}

std::string MainWindow::focused_control() const
{
    const QWidget *focus = focusWidget();
    return focus && controls.value(focus->objectName()) == focus ? focus->objectName().toStdString()
                                                                 : std::string();
}

bool MainWindow::can_take_focus(std::string_view control) const
{
    const QWidget *w = find(control);
    // Visible within the window, which may itself not be shown yet.
    return w && w->isVisibleTo(this) && w->isEnabled();
}

void MainWindow::window_action(WindowAction action)
{
    switch (action) {
    case WindowAction::Show:
        window()->show();
        break;
    case WindowAction::Close:
        window()->close();
        break;
    case WindowAction::StartMove:
        move_by_system(window()->windowHandle());
        break;
    }
}

void MainWindow::show_control(std::string_view control, bool shown)
{
    if (QWidget *w = find(control))
        w->setVisible(shown);
}

void MainWindow::focus_control(std::string_view control, bool select_text)
{
    if (QWidget *w = find(control))
        w->setFocus(Qt::TabFocusReason);
    if (QLineEdit *box = fields.value(text_of(control)); box && select_text)
        box->selectAll();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        focus_memory.deactivated(*this);
    else if (event->type() == QEvent::WindowActivate)
        focus_memory.activated(*this);
    return QWidget::event(event);
}

// A window manager that maximises the window anyway (a fixed size is only a hint to it) sees
// the request undone: the window keeps its size.
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isWindow()
        && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    QWidget::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return key_press(*this, key_press_of(static_cast<QKeyEvent *>(event)));
    if (const std::optional<Click> click = left_click_of(event))
        return !left_press(*this, watched->objectName().toStdString(), *click);
    return false;
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (const std::optional<Click> click = left_click_of(event))
        left_press(*this, {}, *click);
    QWidget::mousePressEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (!key_press(*this, key_press_of(event)))
        QWidget::keyPressEvent(event);
}

} // namespace parvelo
