// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Reads the program's windows as a Windows screen reader does, through UI
// Automation, from outside: for each visible top-level window of the process
// whose executable is named on the command line, the tree of its elements,
// one line each, depth first:
//
//   <depth> TAB <control type> TAB <has keyboard focus 0/1> TAB
//   <keyboard focusable 0/1> TAB <name> TAB <help text>
//
// in UTF-8, line breaks inside a text written as \n. A line "window <handle>"
// comes before each window's tree; a window UI Automation gives no element
// for (one that closes while it is read, say) gets "window <handle>
// unreadable <HRESULT>" and no tree, and the others are read all the same:
// the test that runs the reader judges what it reads. Exits with 0 once it
// has gone through every window, also when one was unreadable; 1 on a usage
// error; 2 when UI Automation cannot be reached at all.
//
// It calls uiautomationcore.dll's node functions (UiaNodeFromHandle,
// UiaNavigate with a true condition, which brings an element's properties
// along, and UiaGetPropertyValue for the window's own), loaded by name,
// since the MinGW import libraries lack them; their types and identifiers
// are declared below as Windows documents them.
#include <windows.h>

#include <oleauto.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

// UI Automation's client types and identifiers, as documented.
using NodeHandle = struct NodeTag*; // HUIANODE
using PropertyId = int;             // PROPERTYID

enum class NavigateDirection : int {
    Parent = 0,
    NextSibling = 1,
    PreviousSibling = 2,
    FirstChild = 3,
    LastChild = 4
};
enum class ConditionType : int { True = 0, False = 1 };
enum class TreeScope : int { Element = 1 };
enum class AutomationElementMode : int { None = 0, Full = 1 };

struct Condition {
    ConditionType type;
};

struct CacheRequest {
    Condition* viewCondition;
    TreeScope scope;
    PropertyId* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    AutomationElementMode elementMode;
};

constexpr PropertyId ControlTypeProperty = 30003;
constexpr PropertyId NameProperty = 30005;
constexpr PropertyId HasKeyboardFocusProperty = 30008;
constexpr PropertyId IsKeyboardFocusableProperty = 30009;
constexpr PropertyId HelpTextProperty = 30013;

using NodeFromHandleFunction = HRESULT(WINAPI*)(HWND, NodeHandle*);
using NodeReleaseFunction = BOOL(WINAPI*)(NodeHandle);
using GetPropertyValueFunction = HRESULT(WINAPI*)(NodeHandle, PropertyId, VARIANT*);
using NavigateFunction = HRESULT(WINAPI*)(NodeHandle, NavigateDirection, Condition*, CacheRequest*,
                                          SAFEARRAY**, BSTR*);
using NodeFromVariantFunction = HRESULT(WINAPI*)(VARIANT*, NodeHandle*);

struct Automation {
    NodeFromHandleFunction nodeFromHandle = nullptr;
    NodeReleaseFunction nodeRelease = nullptr;
    GetPropertyValueFunction getPropertyValue = nullptr;
    NavigateFunction navigate = nullptr;
    NodeFromVariantFunction nodeFromVariant = nullptr;

    bool load()
    {
        HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
        if (!library)
            return false;
        nodeFromHandle = reinterpret_cast<NodeFromHandleFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "UiaNodeFromHandle")));
        nodeRelease = reinterpret_cast<NodeReleaseFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "UiaNodeRelease")));
        getPropertyValue = reinterpret_cast<GetPropertyValueFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "UiaGetPropertyValue")));
        navigate = reinterpret_cast<NavigateFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "UiaNavigate")));
        nodeFromVariant = reinterpret_cast<NodeFromVariantFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "UiaHUiaNodeFromVariant")));
        return nodeFromHandle && nodeRelease && getPropertyValue && navigate && nodeFromVariant;
    }
};

// The names of the control types, by their identifiers from 50000 on.
const wchar_t* const ControlTypeNames[] = {
    L"Button",      L"Calendar",    L"CheckBox",  L"ComboBox", L"Edit",     L"Hyperlink",
    L"Image",       L"ListItem",    L"List",      L"Menu",     L"MenuBar",  L"MenuItem",
    L"ProgressBar", L"RadioButton", L"ScrollBar", L"Slider",   L"Spinner",  L"StatusBar",
    L"Tab",         L"TabItem",     L"Text",      L"ToolBar",  L"ToolTip",  L"Tree",
    L"TreeItem",    L"Custom",      L"Group",     L"Thumb",    L"DataGrid", L"DataItem",
    L"Document",    L"SplitButton", L"Window",    L"Pane",     L"Header",   L"HeaderItem",
    L"Table",       L"TitleBar",    L"Separator",
};

std::wstring ControlTypeName(long id)
{
    const long index = id - 50000;
    if (index >= 0 && index < long(sizeof ControlTypeNames / sizeof *ControlTypeNames))
        return ControlTypeNames[index];
    return L"#" + std::to_wstring(id);
}

// A text fit for one field of a line.
std::wstring Field(const std::wstring& text)
{
    std::wstring field;
    for (wchar_t c : text) {
        if (c == L'\r')
            continue;
        if (c == L'\n')
            field += L"\\n";
        else if (c == L'\t')
            field += L' ';
        else
            field += c;
    }
    return field;
}

class Reader {
public:
    explicit Reader(const Automation& automation)
        : m_automation(automation)
    {}

    void readWindow(HWND window)
    {
        NodeHandle node = nullptr;
        const HRESULT result = m_automation.nodeFromHandle(window, &node);
        if (FAILED(result) || !node) {
            wchar_t code[16];
            swprintf(code, 16, L"%08lx", static_cast<unsigned long>(result));
            write(L"window " + std::to_wstring(reinterpret_cast<uintptr_t>(window)) +
                  L" unreadable " + code + L"\n");
            return;
        }
        write(L"window " + std::to_wstring(reinterpret_cast<uintptr_t>(window)) + L"\n");
        readNode(node, 0);
        m_automation.nodeRelease(node);
    }

private:
    // The properties of an element that a line says, in the order of
    // LineProperties.
    static constexpr PropertyId LineProperties[] = {ControlTypeProperty, HasKeyboardFocusProperty,
                                                    IsKeyboardFocusableProperty, NameProperty,
                                                    HelpTextProperty};
    static constexpr int LinePropertyCount = int(sizeof LineProperties / sizeof *LineProperties);

    struct Values {
        VARIANT value[LinePropertyCount];

        Values()
        {
            for (VARIANT& one : value)
                VariantInit(&one);
        }
        ~Values()
        {
            for (VARIANT& one : value)
                VariantClear(&one);
        }
        Values(const Values&) = delete;
        Values& operator=(const Values&) = delete;
    };

    // An element reached by navigation, with its properties when they came
    // with it.
    struct Found {
        NodeHandle node = nullptr;
        Values values;
        bool valuesRead = false;
    };

    void readNode(NodeHandle node, int depth, Values* given = nullptr)
    {
        Values asked;
        Values& values = given ? *given : asked;
        if (!given) {
            for (int index = 0; index < LinePropertyCount; ++index) {
                if (FAILED(m_automation.getPropertyValue(node, LineProperties[index],
                                                         &values.value[index])))
                    VariantInit(&values.value[index]);
            }
        }
        std::wstring line = std::to_wstring(depth);
        line += L'\t' + ControlTypeName(Integer(values.value[0]));
        line += L'\t' + std::to_wstring(int(Boolean(values.value[1])));
        line += L'\t' + std::to_wstring(int(Boolean(values.value[2])));
        line += L'\t' + Field(Text(values.value[3]));
        line += L'\t' + Field(Text(values.value[4]));
        write(line + L'\n');
        // Depth bounds the walk, should a provider's tree loop.
        if (depth >= 16)
            return;
        auto child = std::make_unique<Found>();
        navigate(node, NavigateDirection::FirstChild, *child);
        while (child->node) {
            readNode(child->node, depth + 1, child->valuesRead ? &child->values : nullptr);
            auto next = std::make_unique<Found>();
            navigate(child->node, NavigateDirection::NextSibling, *next);
            m_automation.nodeRelease(child->node);
            child = std::move(next);
        }
    }

    // The element in that direction from the node, every element counting,
    // with its properties asked for in the same call: one question to the
    // program instead of one for each property.
    void navigate(NodeHandle node, NavigateDirection direction, Found& found)
    {
        Condition any{ConditionType::True};
        PropertyId properties[LinePropertyCount];
        for (int index = 0; index < LinePropertyCount; ++index)
            properties[index] = LineProperties[index];
        CacheRequest request{
            &any, TreeScope::Element,         properties, LinePropertyCount, nullptr,
            0,    AutomationElementMode::Full};
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        if (FAILED(m_automation.navigate(node, direction, &any, &request, &data, &structure)))
            return;
        if (structure)
            SysFreeString(structure);
        if (!data)
            return;
        // One row: the element itself in its first column, then its
        // properties in the order asked.
        VARIANT element;
        VariantInit(&element);
        LONG indices[2] = {0, 0};
        if (SUCCEEDED(SafeArrayGetElement(data, indices, &element)) &&
            FAILED(m_automation.nodeFromVariant(&element, &found.node))) {
            found.node = nullptr;
            VariantClear(&element);
        }
        // The copy of the element is left to the node, whose release ends it
        // (a reference too many, at worst, for a reader that runs a moment).
        bool complete = found.node != nullptr;
        for (int index = 0; complete && index < LinePropertyCount; ++index) {
            indices[1] = index + 1;
            complete = SUCCEEDED(SafeArrayGetElement(data, indices, &found.values.value[index]));
        }
        // Properties that did not come, or not as a control type, are asked
        // for one by one.
        const VARIANT& type = found.values.value[0];
        found.valuesRead = complete && type.vt == VT_I4 && type.lVal >= 50000;
        SafeArrayDestroy(data);
    }

    static long Integer(const VARIANT& value) { return value.vt == VT_I4 ? value.lVal : 0; }
    static bool Boolean(const VARIANT& value)
    {
        return value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    }
    static std::wstring Text(const VARIANT& value)
    {
        if (value.vt != VT_BSTR || !value.bstrVal)
            return {};
        return std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
    }

    static void write(const std::wstring& text)
    {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
        std::string bytes(size_t(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                            nullptr);
        fwrite(bytes.data(), 1, bytes.size(), stdout);
        // Line by line, so that a reader stuck in UI Automation has said how
        // far it came.
        fflush(stdout);
    }

    const Automation& m_automation;
};

// Whether the window's process runs the executable of that file name.
bool RunsExecutable(HWND window, const std::wstring& executable)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    wchar_t path[MAX_PATH * 2];
    DWORD size = DWORD(sizeof path / sizeof *path);
    const bool named = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (!named)
        return false;
    const wchar_t* name = wcsrchr(path, L'\\');
    name = name ? name + 1 : path;
    return _wcsicmp(name, executable.c_str()) == 0;
}

struct WindowSearch {
    std::wstring executable;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM search)
{
    auto* found = reinterpret_cast<WindowSearch*>(search);
    if (IsWindowVisible(window) && RunsExecutable(window, found->executable))
        found->windows.push_back(window);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        fputs("usage: uia_tree EXECUTABLE-NAME\n", stderr);
        return 1;
    }
    // The lines end in a line feed alone, as written.
    _setmode(_fileno(stdout), _O_BINARY);
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        fputs("uia_tree: COM cannot be started\n", stderr);
        return 2;
    }
    Automation automation;
    if (!automation.load()) {
        fputs("uia_tree: uiautomationcore.dll or its node functions are missing\n", stderr);
        return 2;
    }
    WindowSearch search{argv[1], {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    Reader reader(automation);
    for (HWND window : search.windows)
        reader.readWindow(window);
    fflush(stdout);
    CoUninitialize();
    return 0;
}
