#pragma once

namespace TestBucket {

/// A number from 0 to 999, drawn once for each installation.
int GetBucketNumber();

}  // namespace TestBucket
