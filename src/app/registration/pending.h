#pragma once

/// The preferences in which the panels leave what they have accepted, for the submission.
namespace varnel::registration::pending {

inline constexpr auto code = "codigoCadastro";
inline constexpr auto userName = "nomeCadastro";
inline constexpr auto birthDate = "dataAniCadastro";
inline constexpr auto email = "emailCadastro";
inline constexpr auto avatarName = "nomeAvatar";
inline constexpr auto avatarNumber = "classeAvatar"; ///< The only integer.
inline constexpr auto gender = "generoAvatar";
inline constexpr auto shares = "podeCompartilhar";
inline constexpr auto level = "nivel";

} // namespace varnel::registration::pending
