/*
 * Builds the object a screen reader gets for a custom window's client area, plus a helper that
 * names or hides standard controls through the system's annotation service. answer_get_object
 * wraps the system's standard object for the window in an Accessible. That object answers from
 * AccessibleFacts where a fact is set and forwards every other question to the wrapped object.
 * When links are given, they appear as simple children numbered from 1, rebuilt from the facts on
 * each question, and pressing one calls press_link with a 0-based index. The facts' callbacks are
 * called only while the window exists; after that the object reports itself disconnected.
 */
#include "accessible.h"

#include <oleacc.h>

#include <memory>
#include <optional>

namespace parvelo::win32 {

namespace {

// The import library takes oleacc's exported IID for code: the GUIDs are spelt out here.
constexpr GUID clsid_acc_prop_services
    = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// Both IDs of the annotation service are passed to CoCreateInstance in system_annotations.
constexpr GUID iid_acc_prop_services
    = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// Property ids for the name and the state that system_annotations sets on a control.
constexpr GUID propid_name
    = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID propid_state
    = {0xa8d4d5b0, 0x0a21, 0x42d0, {0xa5, 0xc0, 0x51, 0x4e, 0x98, 0x4f, 0x45, 0x7b}};

constexpr wchar_t jump[] = L"跳转"; // what pressing a link does, as Windows names it

// Allocates a BSTR of the string's exact length, so embedded nulls survive. Like every BSTR
// returned through an out-parameter, it belongs to the caller.
BSTR copy(const std::wstring &text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// The object a screen reader gets for a view or the banner: the facts over the system's own
// object for the window, which answers everything else (place, parent, focus, navigation).
class Accessible final : public IAccessible
{
public:
    // Takes over the one reference to `system` that answer_get_object got; the destructor releases
    // it.
    Accessible(HWND window, IAccessible *system, const AccessibleFacts &facts)
        : window(window)
        , system(system)
        , facts(facts)
    {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        // Only these three interfaces are this object's own; asking for any other returns the
        // wrapped system object's interface instead.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch)
            || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        return system->QueryInterface(iid, out); // IOleWindow, IEnumVARIANT: the system's
    }
    // Interlocked because a reader may call from other threads.
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    // The object deletes itself when the last reference goes.
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references);
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: screen readers call the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        return system->get_accParent(parent);
    }
    // With links, the child count is the number of links at this moment; without, the system's
    // count.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        if (!facts.links)
            return system->get_accChildCount(count);
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        *count = static_cast<long>(facts.links().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        if (!facts.links)
            return system->get_accChild(child, out);
        *out = nullptr;
        // S_FALSE with a null object tells the reader that the child is a simple element, so it
        // asks this object again with the child id.
        return link_of(child) ? S_FALSE : E_INVALIDARG; // links are simple elements
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        // A link's own name comes first; the object itself uses the name fact when set; everything
        // else is the system's.
        if (const std::optional<AccessibleLink> link = link_of(child)) {
            *name = copy(link->name);
            return S_OK;
        }
        if (!is_self(child) || !facts.name)
            return system->get_accName(child, name);
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        *name = copy(facts.name());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return system->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override
    {
        return system->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        // Links always report the link role; the object itself reports the role fact unless that
        // is 0.
        const bool link = link_of(child).has_value();
        if (link || (is_self(child) && facts.role)) {
            role->vt = VT_I4;
            role->lVal = link ? ROLE_SYSTEM_LINK : facts.role;
            return S_OK;
        }
        return system->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (link_of(child)) {
            state->vt = VT_I4;
            state->lVal = STATE_SYSTEM_LINKED;
            return S_OK;
        }
        // The system's state is kept, and a pressable object gains the linked flag, but only when
        // the system answered with an integer.
        const HRESULT result = system->get_accState(child, state);
        if (SUCCEEDED(result) && is_self(child) && facts.press && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_LINKED;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return system->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return system->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *keys) override
    {
        return system->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override
    {
        return system->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        return system->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        // Links and a pressable object share one action name; other children keep the system's.
        if (link_of(child) || (is_self(child) && facts.press)) {
            *action = SysAllocString(jump);
            return S_OK;
        }
        return system->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return system->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) override
    {
        // Turns the link's screen rectangle into origin and size: {10, 20, 50, 35} gives 10, 20,
        // 40, 15.
        if (const std::optional<AccessibleLink> link = link_of(child)) {
            const RECT r = link->screen;
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        }
        return system->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return system->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override
    {
        // The first link whose rectangle holds the point wins, reported as its index plus 1; a
        // point in the third link gives child 3. PtInRect leaves out the right and bottom edges,
        // and a point outside every link goes to the system.
        if (facts.links && alive()) {
            const std::vector<AccessibleLink> links = facts.links();
            for (std::size_t i = 0; i < links.size(); ++i) {
                if (PtInRect(&links[i].screen, POINT{x, y})) {
                    child->vt = VT_I4;
                    child->lVal = static_cast<long>(i) + 1;
                    return S_OK;
                }
            }
        }
        return system->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        // Child id n presses link n - 1, the index press_link expects.
        if (link_of(child)) {
            facts.press_link(static_cast<int>(child.lVal - 1));
            return S_OK;
        }
        if (!is_self(child) || !facts.press)
            return system->accDoDefaultAction(child);
        if (!alive())
            return CO_E_OBJNOTCONNECTED;
        facts.press();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return system->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system->put_accValue(child, value);
    }

private:
    // Private so that only Release, on the last reference, can delete it.
    ~Accessible() { system->Release(); }

    // A reader may keep the object after the window is gone: the facts then no longer hold.
    bool alive() const { return IsWindow(window) != FALSE; }
    static bool is_self(const VARIANT &child)
    {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }
    // The link that `child` names (children count from 1); none for the object itself or a
    // stranger. The links are reckoned once a question.
    std::optional<AccessibleLink> link_of(const VARIANT &child) const
    {
        // Rejects non-integer ids, CHILDID_SELF (0), negative ids, and any id once the window is
        // gone.
        if (!facts.links || child.vt != VT_I4 || child.lVal < 1 || !alive())
            return std::nullopt;
        std::vector<AccessibleLink> links = facts.links();
        const auto index = static_cast<std::size_t>(child.lVal - 1);
        if (index >= links.size())
            return std::nullopt;
        // Moves the link out of the local vector instead of copying it.
        return std::move(links[index]);
    }

    // Starts at 1 for the creator, which drops it once LresultFromObject holds its own.
    LONG references = 1;
    HWND window;
    IAccessible *system;
    AccessibleFacts facts;
};

} // namespace

LRESULT answer_get_object(HWND window, WPARAM w, LPARAM l, const AccessibleFacts &facts)
{
    // Only the client area gets the custom object. The DWORD casts compare the low 32 bits,
    // because OBJID_CLIENT is a negative LONG while l is pointer-sized.
    if (static_cast<DWORD>(l) != static_cast<DWORD>(OBJID_CLIENT))
        return 0;
    IAccessible *system = nullptr;
    // If the system object cannot be made, 0 leaves the message to the default handling.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void **>(&system))))
        return 0;
    auto *object = new Accessible(window, system, facts);
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), w, object);
    object->Release(); // the answer holds its own reference
    return answer;
}

// Creates the service once. Each copy of the returned function shares ownership through the
// shared_ptr, so the service is released with the last copy. If creation fails, a function that
// does nothing is returned.
Annotate system_annotations()
{
    IAccPropServices *services = nullptr;
    if (FAILED(CoCreateInstance(clsid_acc_prop_services, nullptr, CLSCTX_INPROC_SERVER,
                                iid_acc_prop_services, reinterpret_cast<void **>(&services))))
        return [](HWND, const std::wstring &, bool) {};
    const std::shared_ptr<IAccPropServices> held(services,
                                                 [](IAccPropServices *s) { s->Release(); });
    return [held](HWND control, const std::wstring &name, bool hidden) {
        // A hidden control gets the invisible state as well as a name; a shown one only gets its
        // name. Both calls ignore their results.
        if (hidden) {
            VARIANT state;
            VariantInit(&state);
            state.vt = VT_I4;
            state.lVal = STATE_SYSTEM_INVISIBLE;
            held->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, propid_state,
                              state);
        }
        held->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, propid_name,
                             name.c_str());
    };
}

} // namespace parvelo::win32
