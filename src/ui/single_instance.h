#pragma once
// One running instance per data folder (and executable name): two instances
// with two folders can still play co-op on one machine.
#include <QLockFile>
#include <QString>

namespace parvek {

class SingleInstance {
 public:
  SingleInstance(const QString& dataDir, const QString& baseName);

  // True when another live instance holds the folder. A folder that cannot
  // hold a lock at all does not stop the program.
  bool anotherRuns() const { return anotherRuns_; }

 private:
  QLockFile lock_;
  bool anotherRuns_ = false;
};

}  // namespace parvek
