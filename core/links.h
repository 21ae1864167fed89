#pragma once

// The web addresses and names that the program shows or opens, kept in one
// place.
namespace links {

inline constexpr char kGovernmentOfCyprusPortal[] = "https://www.gov.cy/";
inline constexpr char kEuropeanUnionPortal[] = "https://european-union.europa.eu/";

inline constexpr char kMakerHost[] = "www.valutor.example";
inline constexpr char kMakerSite[] = "https://www.valutor.example/";
inline constexpr char kDefaultOnlineRatesLink[] = "https://www.valutor.example/currencychart.html";
inline constexpr char kContactAddress[] = "contact@valutor.example";

inline constexpr char kMakerName[] = "The Valutor Project";
inline constexpr char kAuthorName[] = "Valutor Developers";
inline constexpr char kAuthorFirstName[] = "Valutor";

} // namespace links
