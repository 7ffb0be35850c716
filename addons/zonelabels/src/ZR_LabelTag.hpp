// The label tag: Roomtag's element user data on every text it creates. A text carrying any
// user data of Roomtag is one of its labels.
#pragma once
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/HostErrors.h"

// The tag's record: data version 1, the platform sign "WW", flags 12 and one zero byte of data.
constexpr Int16 ZR_LabelTagVersion = 1;
constexpr Int32 ZR_LabelTagFlags = 12;

// Attaches the tag to the element. APIERR_MEMFULL when its data cannot be allocated; otherwise
// the host's answer.
GSErrCode ZR_AttachLabelTag(const HostElementHeader& element);
