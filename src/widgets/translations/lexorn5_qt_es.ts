<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Lexorn::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <translation>Configuración de la revisión ortográfica</translation>
    </message>
</context>
<context>
    <name>Lexorn::ConfigWidget</name>
    <message>
        <source>No dictionary found for spell checking</source>
        <translation>No se encontró ningún diccionario de revisión ortográfica</translation>
    </message>
</context>
<context>
    <name>Lexorn::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Revisión ortográfica completada.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Revisión ortográfica detenida.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Revisión ortográfica cancelada.</translation>
    </message>
    <message>
        <source>Spell checking in progress...</source>
        <comment>progress label</comment>
        <translation>Revisión ortográfica en curso…</translation>
    </message>
    <message>
        <source>Nothing could be checked: no spell-checking backend is installed.</source>
        <translation>No se pudo revisar nada: no hay ningún motor de revisión ortográfica instalado.</translation>
    </message>
    <message>
        <source>Nothing could be checked: no dictionary is installed.</source>
        <translation>No se pudo revisar nada: no hay ningún diccionario instalado.</translation>
    </message>
    <message>
        <source>Nothing could be checked: there is no dictionary for the chosen language.</source>
        <translation>No se pudo revisar nada: no hay ningún diccionario para el idioma elegido.</translation>
    </message>
</context>
<context>
    <name>Lexorn::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Revisión ortográfica al escribir activada.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Revisión ortográfica al escribir desactivada.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Demasiadas palabras mal escritas. Revisión ortográfica al escribir desactivada.</translation>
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
        <translation>sufijos -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>sufijos -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>sufijos -ise y con acentos</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>sufijos -ise y sin acentos</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>sufijos -ize y con acentos</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>sufijos -ize y sin acentos</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>mediano</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>pequeño</translation>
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
        <translation>sin acentos</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>con acentos</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>con ye, ruso moderno</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>con ye y yo, ruso moderno y antiguo</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>con yo, ruso antiguo</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>extendido</translation>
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
        <translation>No hay sugerencias para %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
</context>
<context>
    <name>LexornConfigUI</name>
    <message>
        <source>No backend found for spell checking</source>
        <translation>No se encontró ningún motor de revisión ortográfica</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Idioma predeterminado:</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Elija sus idiomas preferidos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Activar la detección automática del &amp;idioma</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Activar la revisión ortográfica en &amp;segundo plano</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>Revisión ortográfica automática activada de forma &amp;predeterminada</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Omitir las palabras en &amp;mayúsculas</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Omitir las palabras &amp;unidas</translation>
    </message>
    <message>
        <source>Ignored Words:</source>
        <translation>Palabras ignoradas:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>LexornUi</name>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Fragmento del texto que muestra la palabra desconocida en su contexto.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Aquí puede ver un fragmento del texto que muestra la palabra desconocida en su contexto. Si esta información no basta para elegir el mejor reemplazo de la palabra desconocida, puede pulsar en el documento que está revisando, leer una parte mayor del texto y volver aquí para continuar la revisión.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… la palabra &lt;b&gt;mal escrita&lt;/b&gt; en su contexto…</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Esta palabra se consideró una «palabra desconocida» porque no coincide con ninguna entrada del diccionario en uso. También puede ser una palabra de otro idioma.&lt;/p&gt;
&lt;p&gt;Si la palabra no está mal escrita, puede añadirla al diccionario pulsando &lt;b&gt;Añadir al diccionario&lt;/b&gt;. Si no quiere añadir la palabra desconocida al diccionario pero desea dejarla sin cambios, pulse &lt;b&gt;Ignorar&lt;/b&gt; o &lt;b&gt;Ignorar todo&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;En cambio, si la palabra está mal escrita, puede buscar el reemplazo correcto en la lista de abajo. Si no lo encuentra allí, puede escribirlo en el cuadro de texto de abajo y pulsar &lt;b&gt;Reemplazar&lt;/b&gt; o &lt;b&gt;Reemplazar todo&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Palabra desconocida:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Palabra desconocida</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;mal escrita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;La palabra desconocida se detectó y se consideró desconocida porque no está en el diccionario.&lt;br&gt;
Pulse aquí si considera que la palabra desconocida no está mal escrita y quiere evitar que vuelva a detectarse por error en el futuro. Si quiere dejarla como está sin añadirla al diccionario, pulse en su lugar &lt;b&gt;Ignorar&lt;/b&gt; o &lt;b&gt;Ignorar todo&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Añadir al diccionario</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Si la palabra desconocida está mal escrita, escriba aquí su corrección o elíjala en la lista de abajo.&lt;/p&gt;
&lt;p&gt;Luego pulse &lt;b&gt;Reemplazar&lt;/b&gt; si solo quiere corregir esta aparición de la palabra o &lt;b&gt;Reemplazar todo&lt;/b&gt; si quiere corregir todas las apariciones.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Reemplazar &amp;con:</translation>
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
&lt;p&gt;Pulse aquí para reemplazar esta aparición del texto desconocido por el texto del cuadro de edición de arriba (a la izquierda).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Pulse aquí para reemplazar todas las apariciones del texto desconocido por el texto del cuadro de edición de arriba (a la izquierda).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>R&amp;eemplazar todo</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Pulse aquí para dejar esta aparición de la palabra desconocida tal como está.&lt;/p&gt;
&lt;p&gt;Esta acción es útil cuando la palabra es un nombre, una sigla, una palabra extranjera o cualquier otra palabra desconocida que quiera usar sin añadirla al diccionario.&lt;/p&gt;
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
&lt;p&gt;Pulse aquí para dejar todas las apariciones de la palabra desconocida tal como están.&lt;/p&gt;
&lt;p&gt;Esta acción es útil cuando la palabra es un nombre, una sigla, una palabra extranjera o cualquier otra palabra desconocida que quiera usar sin añadirla al diccionario.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorar todo</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autocorrección</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Lista de sugerencias</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Si la palabra desconocida está mal escrita, compruebe si su corrección está disponible y, si es así, pulse sobre ella. Si ninguna de las palabras de esta lista es un buen reemplazo, puede escribir la palabra correcta en el cuadro de edición de arriba.&lt;/p&gt;
&lt;p&gt;Para corregir esta palabra, pulse &lt;b&gt;Reemplazar&lt;/b&gt; si solo quiere corregir esta aparición o &lt;b&gt;Reemplazar todo&lt;/b&gt; si quiere corregir todas las apariciones.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Seleccione aquí el idioma del documento que está revisando.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idio&amp;ma:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Selección de idioma</translation>
    </message>
</context>
</TS>
