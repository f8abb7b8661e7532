/*
 * Keeps the observers of each thread as a chain linked through `previous`: constructing one makes
 * it current, and destroying it restores the one before, so they must be destroyed in reverse
 * order.
 */
#include "game/gamedata/descriptions/XmlReadObserver.h"

#include <utility>

namespace {

thread_local XmlReadObserver* current = nullptr;

}  // namespace

XmlReadObserver::XmlReadObserver() : previous(std::exchange(current, this)) {}

XmlReadObserver::~XmlReadObserver() {
    current = previous;
}

XmlReadObserver* XmlReadObserver::Current() {
    return current;
}

void NoteElementRead(const XmlElement& element) {
    if (current && element) {
        current->OnElementRead(element);
    }
}
