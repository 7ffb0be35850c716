// Panels of the dialog library: modal dialogs, palettes (modeless) and tab pages, with their
// observers. A panel is built from a dialog resource of a module (a deliverable's
// AddOnResources()); it gets a dialog id under which the DG functions reach it.
#pragma once
#include <memory>
#include <vector>

#include "DG/DGItem.hpp"
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Resources.h"

namespace DG {

class Panel;
class TabPage;

class GS_EXPORT PanelEvent {
public:
    explicit PanelEvent(Panel* source) : source(source) {}
    virtual ~PanelEvent();
    Panel* GetSource() const { return source; }

private:
    Panel* source;
};

class GS_EXPORT PanelOpenEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class GS_EXPORT PanelCloseEvent : public PanelEvent {
public:
    PanelCloseEvent(Panel* source, bool accepted) : PanelEvent(source), accepted(accepted) {}
    // True when a modal dialog closes with Accept.
    bool IsAccepted() const { return accepted; }

private:
    bool accepted;
};

class GS_EXPORT PanelCloseRequestEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class GS_EXPORT PanelResizeEvent : public PanelEvent {
public:
    PanelResizeEvent(Panel* source, Int32 horizontal, Int32 vertical)
        : PanelEvent(source), horizontal(horizontal), vertical(vertical)
    {
    }
    Int32 GetHorizontalChange() const { return horizontal; }
    Int32 GetVerticalChange() const { return vertical; }

private:
    Int32 horizontal;
    Int32 vertical;
};

class GS_EXPORT PanelObserver {
public:
    PanelObserver() = default;
    PanelObserver(const PanelObserver&) = delete;
    PanelObserver& operator=(const PanelObserver&) = delete;
    virtual ~PanelObserver();

    virtual void PanelClosed(const PanelCloseEvent& ev);
    // The user asked to close the panel (close box); clearing *accepted keeps it open.
    virtual void PanelCloseRequested(const PanelCloseRequestEvent& ev, bool* accepted);
    virtual void PanelOpened(const PanelOpenEvent& ev);
    virtual void PanelResized(const PanelResizeEvent& ev);

private:
    friend class Panel;
    std::vector<Panel*> subjects;
};

class GS_EXPORT Panel {
public:
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    short GetId() const { return dialogId; }
    // True while the panel's dialog exists.
    bool IsValid() const;
    short GetResourceId() const;
    short GetItemCount() const;
    Int32 GetWidth() const;
    Int32 GetHeight() const;
    // True while the user sees it: a modal dialog (and its pages) while it runs, a palette shown.
    bool IsVisible() const;

    void Attach(PanelObserver& observer);
    void Detach(PanelObserver& observer);

    // Called by the dialog library; not for add-on code.
    void RaiseOpened();
    void RaiseClosed(bool accepted);
    bool RaiseCloseRequested();
    void RaiseResized(Int32 horizontal, Int32 vertical);

protected:
    Panel() = default;
    // Registers the panel under `dialogId` (made by the derived class).
    void Adopt(short dialogId);

private:
    friend class PanelObserver;
    template <typename F>
    void NotifyObservers(F f);
    void Forget(PanelObserver* observer);

    short dialogId = 0;
    std::vector<PanelObserver*> observers;
    std::shared_ptr<bool> aliveFlag = std::make_shared<bool>(true);
};

class GS_EXPORT Dialog : public Panel {
public:
    void SetTitle(const GS::UniString& title);
    GS::UniString GetTitle() const;
};

class GS_EXPORT ModalDialog : public Dialog {
public:
    enum ModalResponse { Accept = 1, Cancel = 2 };

    ModalDialog(const HostResourceModule& module, short resId);
    // The same on the calling deliverable's own resources.
    explicit ModalDialog(short resId) : ModalDialog(AddOnResources(), resId) {}
    ~ModalDialog() override;

    // Runs the dialog until it is closed; true when it was closed with Accept.
    bool Invoke();
    // Closes the running dialog with the response once the current event is handled.
    void PostCloseRequest(ModalResponse response);
    ModalResponse GetResult() const { return result; }

protected:
    // A dialog described by the program instead of a resource (the library's own dialogs).
    explicit ModalDialog(const HostResDialog& description);

private:
    ModalResponse result = Cancel;
};

class GS_EXPORT Palette : public Dialog {
public:
    Palette(const HostResourceModule& module, short resId, const GS::Guid& guid);
    Palette(short resId, const GS::Guid& guid) : Palette(AddOnResources(), resId, guid) {}
    ~Palette() override;

    // Shows a hidden palette (raising PanelOpened); `flags` is passed through unchanged.
    void Show(Int32 flags = 0);
    // Hides a shown palette (raising PanelClosed).
    void Hide();
    // Asks the palette to close as the close box does (PanelCloseRequested); when no observer
    // keeps it, it is hidden.
    void SendCloseRequest();
    // A palette takes the user's actions only while it processes events.
    void BeginEventProcessing();
    void EndEventProcessing();
    bool IsProcessingEvents() const;
    const GS::Guid& GetGuid() const { return guid; }
    Int32 GetShowFlags() const { return showFlags; }

private:
    GS::Guid guid;
    Int32 showFlags = 0;
};

// The tabs of a panel; each tab holds one tab page.
class GS_EXPORT TabControl {
public:
    // The tab control of a panel (a roll-down panel's, or the panel's tab-control item `item`).
    explicit TabControl(const Panel& owner, short item = 0);
    ~TabControl();
    TabControl(const TabControl&) = delete;
    TabControl& operator=(const TabControl&) = delete;

    // Adds a tab; the next page made on this control fills it. Answers its index (from 0).
    Int32 AddTab(const GS::UniString& title);
    Int32 GetTabCount() const { return static_cast<Int32>(tabs.size()); }
    GS::UniString GetTabTitle(Int32 index) const;
    TabPage* GetTabPage(Int32 index) const;
    short GetOwnerId() const { return ownerId; }
    short GetItemId() const { return itemId; }

private:
    friend class TabPage;
    struct Tab {
        GS::UniString title;
        TabPage* page = nullptr;
    };
    void Place(TabPage* page, GS::UniString* title);
    void Remove(const TabPage* page);

    short ownerId = 0;
    short itemId = 0;
    std::vector<Tab> tabs;
};

class GS_EXPORT TabPage : public Panel {
public:
    TabPage(const TabControl& control, const HostResourceModule& module, short resId);
    TabPage(const TabControl& control, short resId) : TabPage(control, AddOnResources(), resId) {}
    ~TabPage() override;

    GS::UniString GetTabTitle() const;

private:
    friend class TabControl;
    TabControl* control;
};

}  // namespace DG
