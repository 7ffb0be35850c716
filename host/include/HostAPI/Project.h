// Everything of the project database an add-on reaches: elements and memos, element data,
// attributes, selection, notifications, input, stories, databases, toolbox and text metrics.
#pragma once
#include "HostAPI/Attributes.h"
#include "HostAPI/Databases.h"
#include "HostAPI/ElementData.h"
#include "HostAPI/Elements.h"
#include "HostAPI/Input.h"
#include "HostAPI/Memos.h"
#include "HostAPI/Notifications.h"
#include "HostAPI/Selection.h"
#include "HostAPI/Stories.h"
#include "HostAPI/TextLines.h"
#include "HostAPI/Toolbox.h"
