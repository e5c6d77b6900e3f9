<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Configuração da verificação ortográfica</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>Nenhum dicionário de verificação ortográfica encontrado</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Verificação ortográfica</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Verificação ortográfica concluída.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Verificação ortográfica interrompida.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Verificação ortográfica cancelada.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Verificação ortográfica em andamento…</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>Nada pôde ser verificado: nenhum mecanismo de verificação ortográfica está instalado.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>Nada pôde ser verificado: nenhum dicionário está instalado.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>Nada pôde ser verificado: não há dicionário para o idioma escolhido.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Verificação ortográfica durante a digitação ativada.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Verificação ortográfica durante a digitação desativada.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Palavras com erros demais. Verificação ortográfica durante a digitação desativada.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Loader</name>
    <message>
        <source>40</source>
        <comment>dictionary variant</comment>
        <translation>40</translation>
    </message>
    <message>
        <source>60</source>
        <comment>dictionary variant</comment>
        <translation>60</translation>
    </message>
    <message>
        <source>80</source>
        <comment>dictionary variant</comment>
        <translation>80</translation>
    </message>
    <message>
        <source>-ise suffixes</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ise e com acentos</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ise e sem acentos</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ize e com acentos</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>sufixos -ize e sem acentos</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>médio</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>pequeno</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>variante 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>variante 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>variante 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>sem acentos</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>com acentos</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>com ye, russo moderno</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>com ye e yo, russo moderno e antigo</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>com yo, russo antigo</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>estendido</translation>
    </message>
    <message>
        <source>%1 (%2) [%3]</source>
        <comment>dictionary name; %1 = language name, %2 = country name and %3 = language variant name</comment>
        <translation>%1 (%2) [%3]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>dictionary name; %1 = language name, %2 = country name</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Lexorn::SpellCheckDecorator</name>
    <message>
        <source>No suggestions for %1</source>
        <translation>Nenhuma sugestão para %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Adicionar ao dicionário</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>Nenhum mecanismo de verificação ortográfica encontrado</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Idioma padrão:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Escolha seus idiomas preferidos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Ativar a detecção automática do &amp;idioma</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Ativar a verificação ortográfica em &amp;segundo plano</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>Verificação ortográfica automática ativada por &amp;padrão</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Ignorar palavras em &amp;maiúsculas</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Ignorar palavras a&amp;glutinadas</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Palavras ignoradas:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Trecho do texto que mostra a palavra desconhecida em seu contexto.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Aqui você vê um trecho do texto que mostra a palavra desconhecida em seu contexto. Se esta informação não bastar para escolher a melhor substituição para a palavra desconhecida, você pode clicar no documento que está revisando, ler uma parte maior do texto e depois voltar aqui para continuar a revisão.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… a palavra &lt;b&gt;com erro&lt;/b&gt; em seu contexto…</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Esta palavra foi considerada uma “palavra desconhecida” porque não corresponde a nenhuma entrada do dicionário em uso. Ela também pode ser uma palavra de outro idioma.&lt;/p&gt;
&lt;p&gt;Se a palavra não estiver errada, você pode adicioná-la ao dicionário clicando em &lt;b&gt;Adicionar ao dicionário&lt;/b&gt;. Se não quiser adicionar a palavra desconhecida ao dicionário, mas quiser deixá-la como está, clique em &lt;b&gt;Ignorar&lt;/b&gt; ou &lt;b&gt;Ignorar tudo&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Se a palavra estiver errada, porém, você pode procurar a substituição correta na lista abaixo. Se não a encontrar ali, pode digitá-la na caixa de texto abaixo e clicar em &lt;b&gt;Substituir&lt;/b&gt; ou &lt;b&gt;Substituir tudo&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Palavra desconhecida:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Palavra desconhecida</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;com erro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;A palavra desconhecida foi detectada e considerada desconhecida porque não está no dicionário.&lt;br&gt;
Clique aqui se você considera que a palavra desconhecida não está errada e quer evitar que ela seja apontada por engano outra vez no futuro. Se quiser deixá-la como está, sem adicioná-la ao dicionário, clique em &lt;b&gt;Ignorar&lt;/b&gt; ou &lt;b&gt;Ignorar tudo&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Adicionar ao dicionário</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Se a palavra desconhecida estiver errada, digite aqui a correção ou selecione-a na lista abaixo.&lt;/p&gt;
&lt;p&gt;Depois clique em &lt;b&gt;Substituir&lt;/b&gt; se quiser corrigir apenas esta ocorrência da palavra ou em &lt;b&gt;Substituir tudo&lt;/b&gt; se quiser corrigir todas as ocorrências.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Substituir &amp;por:</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>S&amp;ugerir</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Clique aqui para substituir esta ocorrência do texto desconhecido pelo texto da caixa de edição acima (à esquerda).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Substitui&amp;r</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Clique aqui para substituir todas as ocorrências do texto desconhecido pelo texto da caixa de edição acima (à esquerda).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>Substituir &amp;tudo</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Clique aqui para deixar esta ocorrência da palavra desconhecida como está.&lt;/p&gt;
&lt;p&gt;Esta ação é útil quando a palavra é um nome, uma sigla, uma palavra estrangeira ou qualquer outra palavra desconhecida que você queira usar sem adicioná-la ao dicionário.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Clique aqui para deixar todas as ocorrências da palavra desconhecida como estão.&lt;/p&gt;
&lt;p&gt;Esta ação é útil quando a palavra é um nome, uma sigla, uma palavra estrangeira ou qualquer outra palavra desconhecida que você queira usar sem adicioná-la ao dicionário.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorar tudo</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autocorreção</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Lista de sugestões</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Se a palavra desconhecida estiver errada, verifique se a correção está disponível e, se estiver, clique nela. Se nenhuma das palavras desta lista for uma boa substituição, você pode digitar a palavra correta na caixa de edição acima.&lt;/p&gt;
&lt;p&gt;Para corrigir esta palavra, clique em &lt;b&gt;Substituir&lt;/b&gt; se quiser corrigir apenas esta ocorrência ou em &lt;b&gt;Substituir tudo&lt;/b&gt; se quiser corrigir todas as ocorrências.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Selecione aqui o idioma do documento que você está revisando.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idio&amp;ma:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Seleção de idioma</translation>
    </message>
</context>
</TS>
