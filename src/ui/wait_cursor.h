#pragma once
// The hourglass for the length of a scope: long commands keep the one thread until they end.

#include <QApplication>

// A mouse cursor over the whole program for the length of a scope.
class CursorScope {
public:
    explicit CursorScope(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~CursorScope() { QApplication::restoreOverrideCursor(); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;
};

class WaitCursor : public CursorScope {
public:
    WaitCursor() : CursorScope(Qt::WaitCursor) {}
};
