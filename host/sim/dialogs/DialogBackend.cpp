// Alerts and the file and folder choosers, answered by the scripted user.
//   {"do": "alert", "button": 2}
//   {"do": "openFile", "path": "scene.obj"}
//   {"do": "chooseFolder", "path": "/some/folder"}
#include "../Backends.hpp"
#include "../Host.hpp"

namespace sim {
namespace {

class DialogBackend final : public DG::Backend {
public:
    explicit DialogBackend(Host& host) : host(host) {}

    short Alert(const DG::AlertRequest& request) override
    {
        AlertRecord record;
        record.kind = request.kind;
        record.title = request.title.ToUtf8();
        record.largeText = request.largeText.ToUtf8();
        record.smallText = request.smallText.ToUtf8();
        for (const GS::UniString* button : {&request.button1, &request.button2, &request.button3})
            if (!button->IsEmpty())
                record.buttons.push_back(button->ToUtf8());
        short buttonCount = static_cast<short>(record.buttons.size() == 0 ? 1 : record.buttons.size());
        record.answer = buttonCount;  // an unanswered alert is dismissed with its last button
        if (auto action = host.User().Take("alert", "alert \"" + record.title + "\"")) {
            int button = action->value("button", 1);
            if (button < 1 || button > buttonCount)
                host.User().RecordFault("alert \"" + record.title + "\": no button " + std::to_string(button));
            else
                record.answer = static_cast<short>(button);
            record.scripted = true;
        }
        host.Log().lines.push_back("[alert] " + record.title + ": " + record.largeText +
                                   (record.smallText.empty() ? "" : " / " + record.smallText));
        host.Alerts().push_back(record);
        return record.answer;
    }

    bool GetOpenFile(const DG::OpenFileRequest& request, IO::Location* chosen) override
    {
        ChooserRecord record{"openFile", request.title.ToUtf8(), {}, {}};
        for (const DGTypePopupItem& filter : request.filters) {
            char code[5] = {char(filter.macType >> 24), char(filter.macType >> 16), char(filter.macType >> 8),
                            char(filter.macType), 0};
            record.filters.push_back(filter.text.ToUtf8() + "|" + filter.extensions.ToUtf8() + "|" + code);
        }
        bool confirmed = false;
        if (auto action = host.User().Take("openFile", "open-file dialog \"" + record.title + "\"")) {
            record.chosen = action->value("path", std::string());
            confirmed = !record.chosen.empty();
            if (confirmed)
                *chosen = IO::Location(record.chosen.c_str());
        }
        host.Choosers().push_back(record);
        return confirmed;
    }

    bool BrowseForFolder(const GS::UniString& title, IO::Location* chosen) override
    {
        ChooserRecord record{"chooseFolder", title.ToUtf8(), {}, {}};
        bool confirmed = false;
        if (auto action = host.User().Take("chooseFolder", "folder chooser \"" + record.title + "\"")) {
            record.chosen = action->value("path", std::string());
            confirmed = !record.chosen.empty();
            if (confirmed)
                *chosen = IO::Location(record.chosen.c_str());
        }
        host.Choosers().push_back(record);
        return confirmed;
    }

private:
    Host& host;
};

}  // namespace

std::unique_ptr<DG::Backend> MakeDialogBackend(Host& host) { return std::make_unique<DialogBackend>(host); }

}  // namespace sim
