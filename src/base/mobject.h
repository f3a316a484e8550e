#pragma once
// Common base of the model's heap objects (logs, contacts, slots, reference entries): it only
// makes destruction through a base pointer safe.

class MObject {
public:
    MObject() = default;
    MObject(const MObject&) = default;
    MObject& operator=(const MObject&) = default;
    virtual ~MObject() = default;
};
