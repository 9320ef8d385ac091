#pragma once

#include <memory>

namespace gf {

/// Keeps a dropped singleton until the end of the frame, since one of its functions may still be running.
void RetireSingleton(std::shared_ptr<void> instance);
/// Has a fresh start drop the singleton that this deletes.
void NoteSingleton(void (*deleteInstance)());

/// A plain object of which there is one, made at first use. T needs a public constructor without arguments.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!instance_) {
            instance_ = std::make_shared<T>();
            NoteSingleton(&DeleteInstance);
        }
        return instance_.get();
    }

    /// The next use makes a new one.
    static void DeleteInstance() { RetireSingleton(std::move(instance_)); }

private:
    static inline std::shared_ptr<T> instance_;
};

}  // namespace gf
