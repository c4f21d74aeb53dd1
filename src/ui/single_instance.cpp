#include "ui/single_instance.h"

namespace parvek {

SingleInstance::SingleInstance(const QString& dataDir, const QString& baseName)
    : lock_(dataDir + "/" + baseName + ".lock") {
  // A lock left by a crashed instance is taken over (QLockFile checks that
  // its process is gone); age alone never makes a lock stale.
  lock_.setStaleLockTime(0);
  anotherRuns_ = !lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError;
}

}  // namespace parvek
