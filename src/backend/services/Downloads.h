#pragma once

#include <string_view>

namespace Backend {

class Store;

/// Offers the bytes under a path such as "/news/news.xml", in place of any such file in assets/backend/.
void Publish(Store& store, std::string_view path, std::string_view bytes);
/// From now on every game must play with this balance file, whose server settings must name the same version.
void PublishBalance(Store& store, int version, std::string_view balanceFile);
/// 0 until one is published, which leaves each game with its built-in data.
int PublishedBalanceVersion(Store& store);

/// The content network: game data, news, asset bundles and whatever else is a plain file.
void RegisterDownloads();

}  // namespace Backend
