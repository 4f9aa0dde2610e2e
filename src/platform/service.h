#pragma once

#include <QtGlobal>

namespace varnel {

/// A part of the engine that exists once while the app runs. The Engine owns it; the plain
/// functions that screens call (prefs::, scenes::, ...) reach it through current().
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return running != nullptr; }
    static Derived& current() {
        if (!running)
            qFatal("No engine is running");
        return static_cast<Derived&>(*running);
    }

protected:
    Service() { running = this; }
    ~Service() { running = nullptr; }

private:
    static inline Service* running = nullptr;
};

} // namespace varnel
