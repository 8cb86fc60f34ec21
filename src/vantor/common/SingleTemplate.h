#pragma once

#include <memory>

namespace Vantor::inline Common {

/// A lazily made single instance of a plain class.
template <class T>
class SingleTemplate {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    /// Forgets the instance; the next read makes a new one.
    static void __free() { instance_.reset(); }  // NOLINT(bugprone-reserved-identifier)

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Vantor::inline Common
