// The frame of the small add-ons: the four entry points and the menu handler, driven by the
// identity record each add-on supplies through ZR_ThisAddOn().
//
// An add-on defines, besides its resources (AddOnResources):
//
//   const ZR_AddOnIdentity& ZR_ThisAddOn()
//   {
//       static const ZR_AddOnIdentity identity{
//           .addOnType = HostAddOn_Command,
//           .menuPositionCode = 13,
//           .commands = {{ZR_AnyMenuItem, "Crestcap", DoCrestcap}},
//       };
//       return identity;
//   }
//
// and the frame answers AddOnIdentify from string list 32000, registers menu 32500 with its
// prompts 32520, installs AddOnMenuCommand and runs the chosen command, inside the undoable step
// "Quillbrook: <title>" when the command names a title.
#pragma once
#include <functional>
#include <vector>

#include "HostAPI/HostAPI.h"

// The string lists of the frame.
constexpr Int16 ZR_NameStringList = 32000;      // item 1 the name, item 2 the description
constexpr Int16 ZR_MenuStringList = 32500;      // the menu strings
constexpr Int16 ZR_PromptStringList = 32520;    // one prompt per menu string

// Every undo step of the small add-ons is named this and the command's title.
constexpr const char* ZR_UndoStepPrefix = "Quillbrook: ";

// A menu command entry that matches every item of the menu.
constexpr Int32 ZR_AnyMenuItem = 0;

struct ZR_MenuCommand {
    Int32 itemIndex = ZR_AnyMenuItem;  // the command's item of menu 32500, counted from 1
    const char* stepTitle = nullptr;   // its own undoable step "Quillbrook: <title>"; null runs it directly
    void (*run)() = nullptr;           // the command; it reports its own failures
};

struct ZR_AddOnIdentity {
    HostAddOnType addOnType = HostAddOn_Command;
    Int32 menuPositionCode = 0;
    // The first entry that matches the chosen item runs; an item that none matches does nothing.
    std::vector<ZR_MenuCommand> commands;
    // When set, every menu pick runs inside this one undoable step and the menu handler answers the
    // step's result (the entries then name no title of their own).
    const char* commandStepTitle = nullptr;
    // Ask the host to keep the add-on loaded before the menu handler is installed ...
    bool keepLoadedAtStart = false;
    // ... or at each menu pick, before the command runs.
    bool keepLoadedOnCommand = false;
    // AddOnStart goes on to `start` even when installing the menu handler failed.
    bool startIgnoresMenuHandler = false;
    // The add-on's own installations after the menu handler; their result is AddOnStart's answer.
    GSErrCode (*start)() = nullptr;
    // Frees what start or the first command created.
    void (*release)() = nullptr;
};

// Defined by each small add-on.
const ZR_AddOnIdentity& ZR_ThisAddOn();

// The handler of menu 32500 that the frame installs.
GSErrCode AddOnMenuCommand(const HostMenuParams* params);

// Runs the body as one undoable host step named "Quillbrook: " and the title; answers the
// result of HostRunUndoable.
GSErrCode ZR_RunUndoableCommand(const char* title, const std::function<GSErrCode()>& body);
