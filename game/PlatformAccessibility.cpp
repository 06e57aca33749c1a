// Screen readers, below the toolkit: the platform part of Platform.h that
// lets assistive technology read the painted canvas. wxGTK 3.2 has no
// accessibility at all, so on GTK the canvas answers through ATK objects of
// our own; wxMSW has wxAccessible (MSAA), which the canvas is given.

#include "Platform.h"

#include <string>
#include <vector>

#if defined(__WXGTK__)
#include <atk/atk.h>
#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#elif defined(__WXMSW__) && wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

namespace {

// What the canvas itself is called.
constexpr const char* readerCanvasName = "Gridmoor";

} // namespace

#if defined(__WXGTK__)
namespace {

// What a canvas keeps for screen readers, attached to its widget and gone
// with it. Everything but the link is made when a screen reader first asks.
struct CanvasReader {
    wxWindow* canvas = nullptr; // owns the widget that owns this
    ScreenReaderLink link;
    bool linked = true;
    AtkObject* accessible = nullptr;       // a reference
    std::vector<AtkObject*> children;      // per table entry, references, made when first asked for
    std::vector<std::string> names, texts; // what was last handed out, kept alive until asked again
    bool listening = false;                // a screen reader has read the entries
    ReaderState heard;                     // what it was last told

    ~CanvasReader()
    {
        for (AtkObject* child : children)
            if (child)
                g_object_unref(child);
        if (accessible)
            g_object_unref(accessible);
    }
    ReaderState state() const { return linked ? link.state() : heard; }
    // The entries read: from now on changes are told. GTK itself asks for
    // the focused widget's accessible, screen reader or not; only a reader
    // asks for its children.
    ReaderState asked()
    {
        ReaderState now = state();
        if (!listening) {
            listening = true;
            heard = now;
        }
        return now;
    }
};

constexpr const char* readerKey = "gridmoor-screen-reader";

CanvasReader* readerOfWidget(GtkWidget* widget)
{
    return widget ? static_cast<CanvasReader*>(g_object_get_data(G_OBJECT(widget), readerKey)) : nullptr;
}

CanvasReader* readerOfCanvas(const wxWindow& canvas)
{
    return readerOfWidget(canvas.GetHandle());
}

// The canvas's own accessible: a container whose children are the entries
// of the screen shown, not the (absent) GTK children.
struct CanvasAccessible {
    GtkContainerAccessible parent;
};
struct CanvasAccessibleClass {
    GtkContainerAccessibleClass parentClass;
};

// One entry of the screen table.
struct EntryAccessible {
    AtkObject parent;
    int entry;
};
struct EntryAccessibleClass {
    AtkObjectClass parentClass;
};

GType entryAccessibleType();

CanvasReader* readerOfAccessible(AtkObject* canvasAccessible)
{
    if (!canvasAccessible || !GTK_IS_ACCESSIBLE(canvasAccessible))
        return nullptr;
    return readerOfWidget(gtk_accessible_get_widget(GTK_ACCESSIBLE(canvasAccessible)));
}

int entryOfAccessible(gpointer object)
{
    return reinterpret_cast<EntryAccessible*>(object)->entry;
}

CanvasReader* readerOfEntry(gpointer object)
{
    return readerOfAccessible(atk_object_get_parent(ATK_OBJECT(object)));
}

AtkObject* entryChild(CanvasReader& reader, int entry)
{
    if (reader.children.empty())
        reader.children.assign(std::size_t(screenEntryCount), nullptr);
    AtkObject*& child = reader.children[std::size_t(entry)];
    if (!child) {
        child = ATK_OBJECT(g_object_new(entryAccessibleType(), nullptr));
        reinterpret_cast<EntryAccessible*>(child)->entry = entry;
        atk_object_set_parent(child, reader.accessible);
    }
    return child;
}

// The canvas.

void canvasInitialize(AtkObject* object, gpointer data)
{
    ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->initialize(object, data);
    object->role = ATK_ROLE_PANEL;
}

const gchar* canvasName(AtkObject*)
{
    return readerCanvasName;
}

gint canvasChildCount(AtkObject* object)
{
    CanvasReader* reader = readerOfAccessible(object);
    return reader ? gint(entriesShown(reader->asked().screen).size()) : 0;
}

AtkObject* canvasChild(AtkObject* object, gint i)
{
    CanvasReader* reader = readerOfAccessible(object);
    if (!reader)
        return nullptr;
    const std::vector<int> shown = entriesShown(reader->asked().screen);
    if (i < 0 || std::size_t(i) >= shown.size())
        return nullptr;
    return ATK_OBJECT(g_object_ref(entryChild(*reader, shown[std::size_t(i)])));
}

void canvasClassInit(gpointer klass, gpointer)
{
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->initialize = canvasInitialize;
    atk->get_name = canvasName;
    atk->get_n_children = canvasChildCount;
    atk->ref_child = canvasChild;
}

GType canvasAccessibleType()
{
    // The type system is the one registry; asking it by name keeps no state of ours.
    GType type = g_type_from_name("GridmoorCanvasAccessible");
    if (type == 0)
        type = g_type_register_static_simple(GTK_TYPE_CONTAINER_ACCESSIBLE, "GridmoorCanvasAccessible",
                                             sizeof(CanvasAccessibleClass), canvasClassInit, sizeof(CanvasAccessible),
                                             nullptr, GTypeFlags(0));
    return type;
}

// An entry.

EntryReading readingOf(gpointer object, CanvasReader* reader)
{
    return readEntry(entryOfAccessible(object), reader->state());
}

const gchar* entryName(AtkObject* object)
{
    CanvasReader* reader = readerOfEntry(object);
    if (!reader)
        return "";
    const int entry = entryOfAccessible(object);
    reader->names.resize(std::size_t(screenEntryCount));
    return (reader->names[std::size_t(entry)] = readingOf(object, reader).name).c_str();
}

const gchar* entryDescription(AtkObject* object)
{
    CanvasReader* reader = readerOfEntry(object);
    if (!reader)
        return "";
    const int entry = entryOfAccessible(object);
    reader->texts.resize(std::size_t(screenEntryCount));
    return (reader->texts[std::size_t(entry)] = readingOf(object, reader).description).c_str();
}

AtkRole entryRole(AtkObject* object)
{
    CanvasReader* reader = readerOfEntry(object);
    if (!reader)
        return ATK_ROLE_UNKNOWN;
    switch (readingOf(object, reader).role) {
    case Role::button: return ATK_ROLE_PUSH_BUTTON;
    case Role::toggleButton: return ATK_ROLE_TOGGLE_BUTTON;
    case Role::link: return ATK_ROLE_LINK;
    case Role::label: return ATK_ROLE_LABEL;
    }
    return ATK_ROLE_UNKNOWN;
}

gint entryIndex(AtkObject* object)
{
    CanvasReader* reader = readerOfEntry(object);
    if (!reader)
        return -1;
    const std::vector<int> shown = entriesShown(reader->state().screen);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == entryOfAccessible(object))
            return gint(i);
    return -1;
}

AtkStateSet* entryStates(AtkObject* object)
{
    AtkStateSet* states = atk_state_set_new();
    CanvasReader* reader = readerOfEntry(object);
    if (!reader || !reader->linked) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    const ReaderState state = reader->state();
    const int entry = entryOfAccessible(object);
    const EntryReading r = readEntry(entry, state);
    const bool shown = screenEntries[entry].screen == state.screen;
    if (shown) {
        atk_state_set_add_state(states, ATK_STATE_VISIBLE);
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (r.enabled) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    }
    if (r.focusable)
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    if (r.focused && shown)
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    if (r.checkable)
        atk_state_set_add_state(states, ATK_STATE_CHECKABLE);
    if (r.checked)
        atk_state_set_add_state(states, ATK_STATE_CHECKED);
    return states;
}

void entryClassInit(gpointer klass, gpointer)
{
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = entryName;
    atk->get_description = entryDescription;
    atk->get_role = entryRole;
    atk->get_index_in_parent = entryIndex;
    atk->ref_state_set = entryStates;
}

// Its place: the canvas's, moved by the entry's place in design pixels,
// which on GTK are the window's own units at every scale.
void entryExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type)
{
    gint left = 0, top = 0, canvasWidth = 0, canvasHeight = 0;
    AtkObject* parent = atk_object_get_parent(ATK_OBJECT(component));
    if (type != ATK_XY_PARENT && parent && ATK_IS_COMPONENT(parent))
        atk_component_get_extents(ATK_COMPONENT(parent), &left, &top, &canvasWidth, &canvasHeight, type);
    const SudokuCell& place = screenEntries[entryOfAccessible(component)].place;
    *x = left + place.x;
    *y = top + place.y;
    *width = place.width;
    *height = place.height;
}

void componentInit(gpointer iface, gpointer)
{
    static_cast<AtkComponentIface*>(iface)->get_extents = entryExtents;
}

gint entryActionCount(AtkAction* action)
{
    CanvasReader* reader = readerOfEntry(action);
    return reader && reader->linked && readingOf(action, reader).actionable ? 1 : 0;
}

const gchar* entryActionName(AtkAction*, gint i)
{
    return i == 0 ? "click" : nullptr;
}

gboolean entryDoAction(AtkAction* action, gint i)
{
    CanvasReader* reader = readerOfEntry(action);
    if (i != 0 || !reader || !reader->linked || !readingOf(action, reader).actionable)
        return FALSE;
    // Answered first: the press may ask a question in a modal loop, and the
    // screen reader waits for this call to return.
    wxWindow* canvas = reader->canvas;
    const int entry = entryOfAccessible(action);
    canvas->CallAfter([canvas, entry] {
        CanvasReader* now = readerOfCanvas(*canvas);
        if (now && now->linked)
            now->link.activate(entry);
    });
    return TRUE;
}

void actionInit(gpointer iface, gpointer)
{
    auto* action = static_cast<AtkActionIface*>(iface);
    action->get_n_actions = entryActionCount;
    action->get_name = entryActionName;
    action->do_action = entryDoAction;
}

GType entryAccessibleType()
{
    GType type = g_type_from_name("GridmoorEntryAccessible");
    if (type == 0) {
        type = g_type_register_static_simple(ATK_TYPE_OBJECT, "GridmoorEntryAccessible", sizeof(EntryAccessibleClass),
                                             entryClassInit, sizeof(EntryAccessible), nullptr, GTypeFlags(0));
        const GInterfaceInfo component{componentInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
        const GInterfaceInfo action{actionInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    }
    return type;
}

// The canvas's widget class answers with our accessible for our canvas and
// with its own for every other widget of that class. A factory cannot do
// it: GtkContainer gives its subclasses an accessible type of their own,
// and GTK asks a factory only for the plain one.
using GetAccessible = AtkObject* (*)(GtkWidget*);

GQuark originalGetAccessibleQuark()
{
    return g_quark_from_static_string("gridmoor-original-get-accessible");
}

AtkObject* canvasGetAccessible(GtkWidget* widget)
{
    CanvasReader* reader = readerOfWidget(widget);
    if (!reader) {
        // A subclass made before we came copied the original; one made later, ours.
        for (GType type = G_OBJECT_TYPE(widget); type != 0; type = g_type_parent(type))
            if (gpointer original = g_type_get_qdata(type, originalGetAccessibleQuark()))
                return reinterpret_cast<GetAccessible>(original)(widget);
        return nullptr;
    }
    if (!reader->accessible) {
        reader->accessible = ATK_OBJECT(g_object_new(canvasAccessibleType(), "widget", widget, nullptr));
        atk_object_initialize(reader->accessible, widget);
    }
    // Not a new reference, as GTK's own.
    return reader->accessible;
}

void answerForCanvases(GtkWidget* widget)
{
    GtkWidgetClass* klass = GTK_WIDGET_GET_CLASS(widget);
    if (klass->get_accessible == canvasGetAccessible)
        return;
    g_type_set_qdata(G_TYPE_FROM_CLASS(klass), originalGetAccessibleQuark(),
                     reinterpret_cast<gpointer>(klass->get_accessible));
    klass->get_accessible = canvasGetAccessible;
}

void canvasDestroyed(GtkWidget* widget, gpointer)
{
    if (CanvasReader* reader = readerOfWidget(widget))
        if (reader->accessible)
            gtk_accessible_set_widget(GTK_ACCESSIBLE(reader->accessible), nullptr);
    g_object_set_data(G_OBJECT(widget), readerKey, nullptr);
}

void tell(CanvasReader& reader)
{
    const ReaderState now = reader.link.state();
    if (now == reader.heard)
        return;
    const ReaderChanges changes = changesBetween(reader.heard, now);
    const std::vector<int> before = entriesShown(reader.heard.screen);
    reader.heard = now;
    AtkObject* canvas = reader.accessible;
    const auto existing = [&reader](int entry) {
        return reader.children.empty() ? nullptr : reader.children[std::size_t(entry)];
    };
    if (changes.screenChanged) {
        for (std::size_t i = before.size(); i-- > 0;)
            if (AtkObject* child = existing(before[i]))
                g_signal_emit_by_name(canvas, "children-changed::remove", guint(i), child);
        const std::vector<int> after = entriesShown(now.screen);
        for (std::size_t i = 0; i < after.size(); ++i)
            g_signal_emit_by_name(canvas, "children-changed::add", guint(i), entryChild(reader, after[i]));
    }
    if (changes.focusFrom != changes.focusTo || changes.screenChanged) {
        if (changes.focusFrom >= 0)
            if (AtkObject* child = existing(changes.focusFrom))
                atk_object_notify_state_change(child, ATK_STATE_FOCUSED, FALSE);
        if (changes.focusTo >= 0) {
            AtkObject* child = entryChild(reader, changes.focusTo);
            atk_object_notify_state_change(child, ATK_STATE_FOCUSED, TRUE);
            g_signal_emit_by_name(canvas, "active-descendant-changed", child);
        } else {
            // Back on the board with nothing selected.
            atk_object_notify_state_change(canvas, ATK_STATE_FOCUSED, TRUE);
        }
    }
    for (int entry : changes.renamed)
        if (AtkObject* child = existing(entry))
            g_object_notify(G_OBJECT(child), "accessible-name");
    for (int entry : changes.toggled)
        if (AtkObject* child = existing(entry))
            atk_object_notify_state_change(child, ATK_STATE_CHECKED, readEntry(entry, now).checked);
}

} // namespace

void exposeToScreenReaders(wxWindow& canvas, ScreenReaderLink link)
{
    GtkWidget* widget = canvas.GetHandle();
    answerForCanvases(widget);
    auto* reader = new CanvasReader;
    reader->canvas = &canvas;
    reader->link = std::move(link);
    g_object_set_data_full(G_OBJECT(widget), readerKey, reader,
                           [](gpointer data) { delete static_cast<CanvasReader*>(data); });
    g_signal_connect(widget, "destroy", G_CALLBACK(canvasDestroyed), nullptr);
}

void tellScreenReaders(wxWindow& canvas)
{
    CanvasReader* reader = readerOfCanvas(canvas);
    // Nothing is spent until a screen reader has read the canvas's entries.
    if (reader && reader->listening && reader->linked)
        tell(*reader);
}

void withdrawFromScreenReaders(wxWindow& canvas)
{
    if (CanvasReader* reader = readerOfCanvas(canvas))
        reader->linked = false;
}

#elif defined(__WXMSW__) && wxUSE_ACCESSIBILITY
namespace {

// The table entry of a child id on the screen shown; -1 for the canvas
// itself (child 0), -2 for an id that names nothing.
int entryOfChild(const std::vector<int>& shown, int childId)
{
    if (childId == wxACC_SELF)
        return -1;
    return childId > 0 && std::size_t(childId) <= shown.size() ? shown[std::size_t(childId) - 1] : -2;
}

// The canvas as MSAA sees it: a client object whose simple children (ids 1
// to N, no objects of their own) are the entries of the screen shown, in
// the table's order. The window owns it and deletes it with itself.
class CanvasAccessible : public wxAccessible
{
public:
    CanvasAccessible(wxWindow& canvas, ScreenReaderLink link) : wxAccessible(&canvas), link(std::move(link)) {}

    void withdraw() { linked = false; }

    void activate(int entry)
    {
        if (linked)
            link.activate(entry);
    }

    void tell();

    wxAccStatus GetChildCount(int* count) override;
    wxAccStatus GetChild(int childId, wxAccessible** child) override;
    wxAccStatus GetName(int childId, wxString* name) override;
    wxAccStatus GetDescription(int childId, wxString* description) override;
    wxAccStatus GetRole(int childId, wxAccRole* role) override;
    wxAccStatus GetState(int childId, long* state) override;
    wxAccStatus GetValue(int childId, wxString* value) override;
    wxAccStatus GetLocation(wxRect& rect, int childId) override;
    wxAccStatus HitTest(const wxPoint& point, int* childId, wxAccessible** child) override;
    wxAccStatus Navigate(wxNavDir direction, int fromId, int* toId, wxAccessible** toObject) override;
    wxAccStatus GetFocus(int* childId, wxAccessible** child) override;
    wxAccStatus GetDefaultAction(int childId, wxString* action) override;
    wxAccStatus DoDefaultAction(int childId) override;

private:
    // A client's question: from the first one on, changes are told.
    ReaderState asked()
    {
        ReaderState now = link.state();
        if (!listening) {
            listening = true;
            heard = now;
        }
        return now;
    }
    wxWindow& canvas() { return *GetWindow(); }

    // A question about one child: the state it is answered from and the
    // child's entry (-1 for the canvas), or the status to answer at once.
    struct Question {
        wxAccStatus status = wxACC_OK;
        ReaderState state;
        int entry = -1;
    };
    Question question(int childId)
    {
        Question q;
        if (!linked) {
            q.status = wxACC_FAIL;
            return q;
        }
        q.state = asked();
        q.entry = entryOfChild(entriesShown(q.state.screen), childId);
        if (q.entry == -2)
            q.status = wxACC_INVALID_ARG;
        return q;
    }

    ScreenReaderLink link;
    bool linked = true;
    bool listening = false;
    ReaderState heard; // what clients were last told
};

CanvasAccessible* readerOfCanvas(wxWindow& canvas)
{
    return dynamic_cast<CanvasAccessible*>(canvas.GetAccessible());
}

int childOfEntry(const std::vector<int>& shown, int entry)
{
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == entry)
            return int(i) + 1;
    return wxACC_SELF;
}

wxAccStatus CanvasAccessible::GetChildCount(int* count)
{
    if (!linked)
        return wxACC_FAIL;
    *count = int(entriesShown(asked().screen).size());
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetChild(int childId, wxAccessible** child)
{
    *child = nullptr;
    const Question q = question(childId);
    if (q.status == wxACC_OK && q.entry == -1)
        *child = this;
    return q.status;
}

wxAccStatus CanvasAccessible::GetName(int childId, wxString* name)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& state = q.state;
    const int entry = q.entry;
    *name = entry == -1 ? wxString(readerCanvasName) : wxString::FromUTF8(readEntry(entry, state).name);
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetDescription(int childId, wxString* description)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& state = q.state;
    const int entry = q.entry;
    *description = entry == -1 ? wxString() : wxString::FromUTF8(readEntry(entry, state).description);
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetRole(int childId, wxAccRole* role)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& state = q.state;
    const int entry = q.entry;
    if (entry == -1) {
        *role = wxROLE_SYSTEM_CLIENT;
        return wxACC_OK;
    }
    switch (readEntry(entry, state).role) {
    case Role::button: *role = wxROLE_SYSTEM_PUSHBUTTON; break;
    case Role::toggleButton: *role = wxROLE_SYSTEM_CHECKBUTTON; break;
    case Role::link: *role = wxROLE_SYSTEM_LINK; break;
    case Role::label: *role = wxROLE_SYSTEM_STATICTEXT; break;
    }
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetState(int childId, long* state)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& now = q.state;
    const int entry = q.entry;
    *state = canvas().IsShownOnScreen() ? 0 : wxACC_STATE_SYSTEM_INVISIBLE;
    if (entry == -1) {
        // The canvas holds the focus itself while no entry has it.
        *state |= wxACC_STATE_SYSTEM_FOCUSABLE | (focusedEntry(now) < 0 ? wxACC_STATE_SYSTEM_FOCUSED : 0);
        return wxACC_OK;
    }
    const EntryReading r = readEntry(entry, now);
    if (r.focusable)
        *state |= wxACC_STATE_SYSTEM_FOCUSABLE;
    // Screen readers ignore a focus event whose child does not say it is focused.
    if (r.focused)
        *state |= wxACC_STATE_SYSTEM_FOCUSED;
    if (r.checked)
        *state |= wxACC_STATE_SYSTEM_CHECKED;
    if (!r.enabled)
        *state |= wxACC_STATE_SYSTEM_UNAVAILABLE;
    if (r.role == Role::label)
        *state |= wxACC_STATE_SYSTEM_READONLY;
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetValue(int childId, wxString*)
{
    if (!linked)
        return wxACC_FAIL;
    // The window's own answer for the canvas; the entries have none.
    return childId == wxACC_SELF ? wxACC_NOT_IMPLEMENTED : wxACC_NOT_SUPPORTED;
}

wxAccStatus CanvasAccessible::GetLocation(wxRect& rect, int childId)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const int entry = q.entry;
    // Screen coordinates in device pixels, as the window's own are on Windows.
    const wxPoint origin = canvas().ClientToScreen(wxPoint(0, 0));
    if (entry == -1) {
        rect = wxRect(origin, canvas().GetClientSize());
    } else {
        const SudokuCell& place = screenEntries[entry].place;
        rect = windowRect(canvas(), wxRect(place.x, place.y, place.width, place.height));
        rect.Offset(origin);
    }
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::HitTest(const wxPoint& point, int* childId, wxAccessible** child)
{
    if (!linked)
        return wxACC_FAIL;
    *childId = wxACC_SELF;
    *child = nullptr;
    const wxPoint inside = canvas().ScreenToClient(point);
    if (!wxRect(canvas().GetClientSize()).Contains(inside))
        return wxACC_OK;
    const wxPoint design = designPoint(canvas(), inside);
    const std::vector<int> shown = entriesShown(asked().screen);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (cellContains(screenEntries[shown[i]].place, design.x, design.y)) {
            *childId = int(i) + 1;
            return wxACC_OK;
        }
    *child = this;
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::Navigate(wxNavDir direction, int fromId, int* toId, wxAccessible** toObject)
{
    if (!linked)
        return wxACC_FAIL;
    *toId = wxACC_SELF;
    *toObject = nullptr;
    const int count = int(entriesShown(asked().screen).size());
    if (fromId < 0 || fromId > count)
        return wxACC_INVALID_ARG;
    int to = 0;
    if (fromId == wxACC_SELF) {
        // Among the canvas's siblings the window knows the way.
        if (direction != wxNAVDIR_FIRSTCHILD && direction != wxNAVDIR_LASTCHILD)
            return wxACC_NOT_IMPLEMENTED;
        to = direction == wxNAVDIR_FIRSTCHILD ? 1 : count;
    } else if (direction == wxNAVDIR_NEXT) {
        to = fromId + 1;
    } else if (direction == wxNAVDIR_PREVIOUS) {
        to = fromId - 1;
    } else {
        return wxACC_NOT_SUPPORTED;
    }
    if (to < 1 || to > count)
        return wxACC_FALSE;
    *toId = to;
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetFocus(int* childId, wxAccessible** child)
{
    if (!linked)
        return wxACC_FAIL;
    const ReaderState state = asked();
    *childId = childOfEntry(entriesShown(state.screen), focusedEntry(state));
    *child = *childId == wxACC_SELF ? this : nullptr;
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::GetDefaultAction(int childId, wxString* action)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& state = q.state;
    const int entry = q.entry;
    action->clear();
    if (entry >= 0) {
        const EntryReading r = readEntry(entry, state);
        if (r.actionable)
            *action = r.checkable ? "Toggle" : "Press";
    }
    return wxACC_OK;
}

wxAccStatus CanvasAccessible::DoDefaultAction(int childId)
{
    const Question q = question(childId);
    if (q.status != wxACC_OK)
        return q.status;
    const ReaderState& state = q.state;
    const int entry = q.entry;
    if (entry == -1 || !readEntry(entry, state).actionable)
        return wxACC_NOT_SUPPORTED;
    // Answered first: the press may ask a question in a modal loop, and the
    // client waits for this call to return. By then the canvas may have
    // been withdrawn or be gone, which takes its pending calls with it.
    wxWindow* window = &canvas();
    window->CallAfter([window, entry] {
        if (CanvasAccessible* reader = readerOfCanvas(*window))
            reader->activate(entry);
    });
    return wxACC_OK;
}

void CanvasAccessible::tell()
{
    if (!linked || !listening)
        return;
    const ReaderState now = link.state();
    if (now == heard)
        return;
    const ReaderChanges changes = changesBetween(heard, now);
    heard = now;
    const std::vector<int> shown = entriesShown(now.screen);
    wxWindow* window = &canvas();
    const auto notify = [window](int event, int childId) {
        wxAccessible::NotifyEvent(event, window, wxOBJID_CLIENT, childId);
    };
    if (changes.screenChanged)
        notify(wxACC_EVENT_OBJECT_REORDER, wxACC_SELF);
    if (changes.focusFrom != changes.focusTo || changes.screenChanged)
        notify(wxACC_EVENT_OBJECT_FOCUS, childOfEntry(shown, changes.focusTo));
    for (int entry : changes.renamed)
        notify(wxACC_EVENT_OBJECT_NAMECHANGE, childOfEntry(shown, entry));
    for (int entry : changes.toggled)
        notify(wxACC_EVENT_OBJECT_STATECHANGE, childOfEntry(shown, entry));
}

} // namespace

void exposeToScreenReaders(wxWindow& canvas, ScreenReaderLink link)
{
    canvas.SetAccessible(new CanvasAccessible(canvas, std::move(link)));
}

void tellScreenReaders(wxWindow& canvas)
{
    if (CanvasAccessible* reader = readerOfCanvas(canvas))
        reader->tell();
}

void withdrawFromScreenReaders(wxWindow& canvas)
{
    if (CanvasAccessible* reader = readerOfCanvas(canvas))
        reader->withdraw();
}

#else

void exposeToScreenReaders(wxWindow&, ScreenReaderLink) {}
void tellScreenReaders(wxWindow&) {}
void withdrawFromScreenReaders(wxWindow&) {}

#endif
