// The second half of an import, after the dialog's OK: conversion, the library part, the object tool.
#pragma once
#include "scene/ImportSession.hpp"

void importScene(importSession& session);
