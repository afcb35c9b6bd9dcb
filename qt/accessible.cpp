/*
 * Gives Qt's accessibility layer its own interfaces for three kinds of the window's widgets,
 * chosen by a factory that install_accessibility registers once. A hypertext view becomes static
 * text whose children are one LinkItem per target of its document; those children are registered
 * lazily on the first child() call and rebuilt when the target count changes. Each LinkItem reads
 * its name, rectangle and press from the view by link number, so it holds no copy of the document.
 * A separator reports no text, and the banner, as a link, turns a press action into a left press
 * event on the enclosing MainWindow.
 */
#include "accessible.h"

#include "banner_view.h"
#include "convert.h"
#include "events.h"
#include "hypertext_view.h"
#include "main_window.h"

#include <QAccessibleWidget>

#include <vector>

namespace parvelo {

namespace {

// One link of a hypertext view: its label is its name, a press opens it.
class LinkItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    LinkItem(HypertextView *view, int link)
        : view(view)
        , link(link)
    {}

    bool isValid() const override { return view != nullptr; }
    QObject *object() const override { return nullptr; }
    // The window comes from the view's interface, which parent() asks Qt for on each call.
    QWindow *window() const override { return parent()->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(view);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        // Only the name is given: the link's label from the view's current document, converted
        // from UTF-8.
        return t == QAccessible::Name ? text_of(link_label(view->document(), link)) : QString();
    }

    QRect rect() const override
    {
        // A zero-width area gives an empty rectangle; any other is moved from view coordinates to
        // the screen by the view's global origin.
        const Rect area = link_area(view->boxes(), link);
        return area.width == 0 ? QRect()
                               : qt_rect(area).translated(view->mapToGlobal(QPoint(0, 0)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gets null.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Other action names are ignored, and press itself drops a negative link or an unset
        // callback.
        if (action == pressAction())
            view->press(link);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    HypertextView *view;
    int link;
};

// A hypertext view: its content as its text, its links as its children.
class HypertextItem final : public QAccessibleWidget
{
public:
    explicit HypertextItem(HypertextView *view)
        : QAccessibleWidget(view, QAccessible::StaticText)
    {}
    // Unregisters every link item so none outlives this interface.
    ~HypertextItem() override { forget_links(); }

    QString text(QAccessible::Text t) const override
    {
        // Name and value both read the document's whole text; other text kinds come from the
        // widget as usual.
        if (t != QAccessible::Name && t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return text_of(document_text(view()->document()));
    }

    // One child per entry of the document's targets, so the count follows whatever content is set
    // now.
    int childCount() const override { return static_cast<int>(view()->document().targets.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The items are rebuilt only when the count differs; new content with the same count keeps
        // the old items, which still read through the view by number.
        if (links.size() != static_cast<std::size_t>(childCount())) {
            forget_links();
            for (int i = 0; i < childCount(); ++i)
                links.push_back(QAccessible::registerAccessibleInterface(new LinkItem(view(), i)));
        }
        // Only ids are kept; accessibleInterface turns the id back into the registered interface.
        return QAccessible::accessibleInterface(links[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the items already registered, so before the first child() call this gives
        // -1.
        for (std::size_t i = 0; i < links.size(); ++i)
            if (QAccessible::accessibleInterface(links[i]) == child)
                return static_cast<int>(i);
        return -1;
    }

private:
    HypertextView *view() const { return static_cast<HypertextView *>(widget()); }
    void forget_links() const
    {
        for (const QAccessible::Id id : links)
            QAccessible::deleteAccessibleInterface(id);
        links.clear();
    }

    // Mutable because child(), a const override, fills it on demand.
    mutable std::vector<QAccessible::Id> links;
};

// A separator: nothing to read, not even the group box's title that Qt would lend it.
class SeparatorItem final : public QAccessibleWidget
{
public:
    explicit SeparatorItem(QWidget *label)
        : QAccessibleWidget(label, QAccessible::Separator)
    {}
    // Every text kind, name included, is empty.
    QString text(QAccessible::Text) const override { return {}; }
};

// The banner: a link, named by what it shows, whose press opens the banner's page as a
// press of the mouse does.
class BannerItem final : public QAccessibleWidget
{
public:
    explicit BannerItem(BannerView *banner)
        : QAccessibleWidget(banner, QAccessible::Link)
    {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        // The main window is the top level, or the client area of a frame drawn around it.
        for (QWidget *w = widget(); w; w = w->parentWidget()) {
            if (auto *window = dynamic_cast<MainWindow *>(w)) {
                // The banner's object name identifies it to the core, as it does when the event
                // filter passes on a real mouse press.
                raise_event(*window, widget()->objectName().toStdString(), Event::LeftPress);
                return;
            }
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    // HypertextView declares no Q_OBJECT, so dynamic_cast is used; SeparatorLabel does, so
    // qobject_cast serves.
    if (auto *view = dynamic_cast<HypertextView *>(object))
        return new HypertextItem(view);
    // Asked before Qt's own answer for a QLabel, as the class comes first.
    if (auto *separator = qobject_cast<SeparatorLabel *>(object))
        return new SeparatorItem(separator);
    if (auto *banner = dynamic_cast<BannerView *>(object))
        return new BannerItem(banner);
    // Null lets Qt build its usual interface for every other object.
    return nullptr;
}

} // namespace

void install_accessibility()
{
    // The static's initialiser runs once, so calls from each new MainWindow register the factory
    // only the first time.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    (void)installed;
}

} // namespace parvelo
