#pragma once

#include <QByteArrayList>

#include <stdexcept>
#include <vector>

namespace varnel {

/// A promise of a parser that an input broke.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a Fault saying `what` unless `kept`.
inline void expect(bool kept, const char* what) {
    if (!kept)
        throw Fault(what);
}

/// One parser that `varnel-fuzz NAME SECONDS SEED` feeds with damaged copies of its seeds. The
/// check throws at a broken promise; it returns whether the parser took the input as well formed,
/// and such inputs are damaged further.
struct FuzzTarget {
    using Seeds = QByteArrayList (*)();
    using Check = bool (*)(const QByteArray& input);

    FuzzTarget(const char* name, const char* summary, Seeds seeds, QByteArrayList tokens,
               Check check)
        : name(name), summary(summary), seeds(seeds), tokens(std::move(tokens)), check(check) {
        all().push_back(this);
    }

    static std::vector<const FuzzTarget*>& all() {
        static std::vector<const FuzzTarget*> targets;
        return targets;
    }

    const char* name;
    const char* summary;
    Seeds seeds;
    QByteArrayList tokens; ///< Pieces of the format that random bytes would seldom make.
    Check check;
};

} // namespace varnel
