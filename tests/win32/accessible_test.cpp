#include "front_end_cases.h"
#include "hypertext_window.h"
#include "layout.h"
#include "window_fixture.h"

#include <oleacc.h>

#include <algorithm>

namespace parvelo::win32::testing {
namespace {

// What a screen reader gets: COM is the way to the window's accessible objects.
class Win32Accessible : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        window.reset();
        CoUninitialize();
    }

    // The object for a control's client area, as a screen reader asks for it.
    IAccessible *object(const char *name)
    {
        IAccessible *acc = nullptr;
        const HRESULT result
            = AccessibleObjectFromWindow(control(name), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void **>(&acc));
        EXPECT_TRUE(SUCCEEDED(result)) << name;
        if (acc)
            held.push_back(acc);
        return acc;
    }

    static VARIANT child(long id)
    {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = id;
        return v;
    }

    static std::string name_of(IAccessible *acc, long id)
    {
        BSTR name = nullptr;
        if (FAILED(acc->get_accName(child(id), &name)) || !name)
            return {};
        const std::string text = narrow(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
        return text;
    }

    static long role_of(IAccessible *acc, long id)
    {
        VARIANT role;
        VariantInit(&role);
        return SUCCEEDED(acc->get_accRole(child(id), &role)) && role.vt == VT_I4 ? role.lVal : -1;
    }

    static std::wstring without_breaks(std::wstring text)
    {
        std::erase(text, L'\r');
        std::erase(text, L'\n');
        return text;
    }

    void TearDownObjects()
    {
        for (IAccessible *acc : held)
            acc->Release();
        held.clear();
    }
    ~Win32Accessible() override { TearDownObjects(); }

    std::vector<IAccessible *> held;
};

// Standard controls are named through the system: an edit box by the label that captions
// it as the window shows that label, a caption or button without its shaping line breaks;
// a separator is kept from readers.
TEST_F(Win32Accessible, StandardControlsAreNamedAsTheyAreShown)
{
    int edits = 0, separators = 0;
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        const HWND made = control(row.name);
        if (row.kind == Kind::Edit) {
            ++edits;
            ASSERT_TRUE(row.named_by);
            ASSERT_TRUE(annotations.contains(made));
            wchar_t shown[64] = {};
            GetWindowTextW(control(row.named_by), shown, 64);
            EXPECT_EQ(annotations[made].name, without_breaks(shown));
            EXPECT_FALSE(annotations[made].hidden);
        } else if (row.look == Look::Separator) {
            ++separators;
            ASSERT_TRUE(annotations.contains(made));
            EXPECT_TRUE(annotations[made].hidden);
            EXPECT_EQ(annotations[made].name, L"");
        }
    }
    EXPECT_EQ(edits, 19);
    EXPECT_EQ(separators, 3);
    EXPECT_EQ(annotations[control("标签1")].name, widen("屏长(米):"));
}

// What every front-end's reader says: a name given by annotation, or the system's own.
TEST_F(Win32Accessible, ScreenReadersHearEachControlsName)
{
    for (const cases::SpokenName &c : cases::spoken_names) {
        SCOPED_TRACE(c.control);
        const HWND made = control(c.control);
        if (annotations.contains(made)) {
            EXPECT_EQ(annotations[made].name, widen(c.name));
        } else {
            IAccessible *said = object(c.control);
            ASSERT_TRUE(said);
            EXPECT_EQ(name_of(said, CHILDID_SELF), c.name);
        }
    }
}

// A hypertext view: its text as its name, each link a child that a reader can press.
TEST_F(Win32Accessible, HypertextViewsReadTheirTextAndPressTheirLinks)
{
    IAccessible *notes = object("简单超文本框2");
    ASSERT_TRUE(notes);
    EXPECT_EQ(role_of(notes, CHILDID_SELF), ROLE_SYSTEM_STATICTEXT);
    const std::string text = name_of(notes, CHILDID_SELF);
    EXPECT_TRUE(text.starts_with("使用说明")) << text;
    EXPECT_NE(text.find("电源按5V40A来计算"), std::string::npos) << text;

    IAccessible *bar = object("简单超文本框1");
    ASSERT_TRUE(bar);
    long count = 0;
    ASSERT_TRUE(SUCCEEDED(bar->get_accChildCount(&count)));
    const parvelo::HyperDocument &document = window->hypertext("简单超文本框1")->model().document();
    ASSERT_EQ(count, static_cast<long>(document.targets.size()));
    EXPECT_EQ(name_of(bar, 1), "官方主页");
    EXPECT_EQ(role_of(bar, 1), ROLE_SYSTEM_LINK);
    // Each link where the bar draws it, as the bar stands now.
    RECT on_screen = {};
    GetWindowRect(control("简单超文本框1"), &on_screen);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(SUCCEEDED(bar->accLocation(&left, &top, &width, &height, child(1))));
    EXPECT_GE(left, on_screen.left);
    EXPECT_GE(top, on_screen.top);
    EXPECT_GT(width, 0);
    EXPECT_LE(top + height, on_screen.bottom);

    for (long link = 1; link <= count; ++link) {
        SCOPED_TRACE(link);
        desktop.links.clear();
        EXPECT_TRUE(SUCCEEDED(bar->accDoDefaultAction(child(link))));
        const std::string &target = document.targets[static_cast<std::size_t>(link - 1)];
        EXPECT_EQ(desktop.links.size(), target.empty() ? 0u : 1u);
    }
}

// The banner: a link named by what it shows; a reader's press opens its page once.
TEST_F(Win32Accessible, BannerIsALinkThatOpensItsPage)
{
    IAccessible *banner = object("图片框1");
    ASSERT_TRUE(banner);
    EXPECT_EQ(name_of(banner, CHILDID_SELF), "LED电子屏预算工具");
    EXPECT_EQ(role_of(banner, CHILDID_SELF), ROLE_SYSTEM_LINK);
    desktop.pages.clear();
    EXPECT_TRUE(SUCCEEDED(banner->accDoDefaultAction(child(CHILDID_SELF))));
    EXPECT_EQ(desktop.pages.size(), 1u);
}

} // namespace
} // namespace parvelo::win32::testing
